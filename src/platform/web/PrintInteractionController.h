#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/web/PrintInfo.h"
#include "platform/web/PrintInteractionControllerDelegate.h"
#include "platform/web/WebViewPrintFormatter.h"

#include <QObject>
#include <QPrintDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace platform {

// The print panel: Qt's print dialog over a view's window, and the job it
// starts. Where no printer is installed, the dialog offers a PDF file named
// after the job in pdfFolder().
class PrintInteractionController : public QObject
{
    Q_OBJECT

public:
    // completed: the job was printed; false when the panel was cancelled or
    // printing failed (error then says why).
    using CompletionHandler =
        std::function<void(PrintInteractionController* controller, bool completed, const QString& error)>;

    explicit PrintInteractionController(QObject* parent = nullptr);
    ~PrintInteractionController() override;

    PrintInteractionControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(PrintInteractionControllerDelegate* delegate) { m_delegate = delegate; }

    PrintInfo printInfo() const { return m_printInfo; }
    void setPrintInfo(const PrintInfo& info) { m_printInfo = info; }
    bool showsPageRange() const { return m_showsPageRange; }
    void setShowsPageRange(bool shows) { m_showsPageRange = shows; }
    void setPrintFormatter(const WebViewPrintFormatter& formatter) { m_formatter = formatter; }

    QString pdfFolder() const { return m_pdfFolder; }
    void setPdfFolder(const QString& folder) { m_pdfFolder = folder; }

    // Opens the panel beside rect (in view's coordinates), whole on the
    // screen; false, and nothing opens, while an earlier panel or its job is
    // not done yet, or without a formatter.
    bool presentFromRect(const QRect& rect, QWidget* view, bool animated, CompletionHandler completion);
    // Closes an open panel as cancelled.
    void dismissAnimated(bool animated);

    // The open panel, or none.
    QPrintDialog* panel() const { return m_panel; }

    // The PDF file a job of this name goes to in folder: the name made safe
    // for one file name (no folders, no hidden file), ".pdf" added.
    static QString pdfPathFor(const QString& folder, const QString& jobName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configurePrinter();
    void panelFinished(int result);
    void complete(bool completed, const QString& error);

    DelegatePointer<PrintInteractionControllerDelegate> m_delegate;
    PrintInfo m_printInfo;
    bool m_showsPageRange = false;
    std::optional<WebViewPrintFormatter> m_formatter;
    QString m_pdfFolder;
    std::shared_ptr<QPrinter> m_printer; // shared with the job while it prints
    QPointer<QPrintDialog> m_panel;
    QPoint m_panelAt; // below the control it opened from, on the screen
    bool m_busy = false; // from presenting until the completion ran
    CompletionHandler m_completion;
};

} // namespace platform
