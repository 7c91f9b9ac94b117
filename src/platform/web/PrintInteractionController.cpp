/*
 * Takes one print job at a time from a settings dialog to a completion call. Presenting marks the
 * controller busy, builds a printer from the print info and opens the dialog without waiting for
 * it. When the dialog ends, the delegate hears of it first; then the job is either closed as
 * cancelled or handed to the formatter, which answers later. Both ways meet in complete(), which
 * frees the controller for the next job.
 */
#include "platform/web/PrintInteractionController.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace platform {

namespace {

QPrinter::DuplexMode duplexMode(PrintInfo::Duplex duplex)
{
    switch (duplex) {
    case PrintInfo::Duplex::LongEdge:
        return QPrinter::DuplexLongSide;
    case PrintInfo::Duplex::ShortEdge:
        return QPrinter::DuplexShortSide;
    case PrintInfo::Duplex::None:
        break;
    }
    return QPrinter::DuplexNone;
}

// Where a panel of that size opens below a control: at the control, moved
// only as far as it takes to lie whole on the screen.
QPoint placeBeside(QPoint at, QSize size, const QScreen* screen)
{
    if (!screen)
        return at;
    // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a panel
    // 600 wide asked for at x 1500 moves to 1920 - 600 = 1320. For a panel larger than the screen,
    // qMax keeps the upper bound from falling below the lower one, so its top left corner stays in
    // view.
    const QRect room = screen->availableGeometry();
    return {qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - size.width())),
            qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - size.height()))};
}

} // namespace

PrintInteractionController::PrintInteractionController(QObject* parent)
    : QObject(parent)
    , m_pdfFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
}

PrintInteractionController::~PrintInteractionController()
{
    // The dialog belongs to the view's window, not to this object, and holds a plain pointer to
    // m_printer, so it has to go before the members do.
    delete m_panel;
}

bool PrintInteractionController::presentFromRect(const QRect& rect, QWidget* view, bool animated,
                                                 CompletionHandler completion)
{
    Q_UNUSED(animated)
    if (m_busy || !m_formatter || !view)
        return false;
    // Calls turned down above never run their completion; from here on complete() must run to
    // clear the flag.
    m_busy = true;
    m_completion = std::move(completion);
    m_printer = std::make_shared<QPrinter>();
    configurePrinter();

    m_panel = new QPrintDialog(m_printer.get(), view->window());
    m_panel->setAttribute(Qt::WA_DeleteOnClose);
    m_panel->setOption(QAbstractPrintDialog::PrintPageRange, m_showsPageRange);
    connect(m_panel, &QDialog::finished, this, &PrintInteractionController::panelFinished);
    m_panelAt = view->mapToGlobal(rect.bottomLeft());
    m_panel->installEventFilter(this);
    // Returns at once; the choice arrives in panelFinished().
    m_panel->open();
    return true;
}

// The dialog has its size once it is about to show, and is placed then.
bool PrintInteractionController::eventFilter(QObject* watched, QEvent* event)
{
    // The type is asked first: the dialog's last events come while it is
    // taken apart, when it is no print dialog any more.
    if (event->type() == QEvent::Show && m_panel && watched == static_cast<QObject*>(m_panel.data()))
        m_panel->move(placeBeside(m_panelAt, m_panel->frameGeometry().size(), m_panel->screen()));
    return QObject::eventFilter(watched, event);
}

void PrintInteractionController::dismissAnimated(bool animated)
{
    // Rejecting leads through panelFinished() to complete(false). Once the panel has closed, this
    // does nothing and a job already printing goes on.
    Q_UNUSED(animated)
    if (m_panel)
        m_panel->reject();
}

QString PrintInteractionController::pdfPathFor(const QString& folder, const QString& jobName)
{
    // "../a/b" becomes ".._a_b", then "_a_b.pdf"; a name of dots alone ends up empty and gives
    // "page.pdf".
    QString name = jobName;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(120).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("page");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void PrintInteractionController::configurePrinter()
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(pdfPathFor(m_pdfFolder, m_printInfo.jobName));
    }
    // A printer gets the page as pictures: enough for text, quick to make.
    m_printer->setResolution(300);
    m_printer->setDocName(m_printInfo.jobName);
    m_printer->setDuplex(duplexMode(m_printInfo.duplex));
    m_printer->setColorMode(m_printInfo.outputType == PrintInfo::OutputType::Grayscale ? QPrinter::GrayScale
                                                                                       : QPrinter::Color);
}

void PrintInteractionController::panelFinished(int result)
{
    // Cleared before the delegate is called, so panel() already gives none there, while m_busy
    // still turns down a new panel.
    m_panel = nullptr;
    // The delegate may delete this controller during its call.
    QPointer<PrintInteractionController> self(this);
    if (PrintInteractionControllerDelegate* delegate = m_delegate.get())
        delegate->printInteractionControllerDidDismissPrinterOptions(this);
    if (!self)
        return;
    if (result != QDialog::Accepted) {
        complete(false, {});
        return;
    }
    // The callback's own copy keeps the printer alive while the job runs, even if the controller
    // is gone; the result is then dropped.
    m_formatter->printOn(m_printer.get(), [self, printer = m_printer](bool printed) {
        if (self)
            self->complete(printed, printed ? QString() : tr("The page could not be printed."));
    });
}

void PrintInteractionController::complete(bool completed, const QString& error)
{
    // The flag and the stored handler are cleared before the call, so the handler can present
    // again without its new completion being wiped, or delete the controller.
    m_busy = false;
    CompletionHandler completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion)
        completion(this, completed, error);
}

} // namespace platform
