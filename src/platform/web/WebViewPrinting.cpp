// Printing of WebView: the page goes to a printer or a PDF file.
#include "platform/web/WebView.h"

#include "platform/web/WebPage.h"

#include <QPrinter>
#include <QWebEngineView>

#include <memory>

namespace platform {

void WebView::print(QPrinter* printer, std::function<void(bool printed)> done)
{
    // The engine prints one job at a time per view and would answer a second
    // one with the first one's result.
    if (m_printing) {
        done(false);
        return;
    }
    m_printing = true;
    // One answer, whichever comes first: the engine's, or the end of its
    // view. This view may be gone by then (see releaseEngine()).
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto connections = std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
    auto answer = [finish, connections, self = QPointer<WebView>(this)](bool printed) {
        QObject::disconnect(connections->first);
        QObject::disconnect(connections->second);
        if (self)
            self->m_printing = false;
        if (*finish)
            std::exchange(*finish, nullptr)(printed);
    };
    connections->second = connect(m_engineView, &QObject::destroyed, [answer] { answer(false); });

    // A PDF file is written by the engine itself, as text and drawings; a
    // printer gets the pages as pictures at its resolution.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        connections->first = connect(m_page, &QWebEnginePage::pdfPrintingFinished, m_engineView,
                                     [answer](const QString&, bool printed) { answer(printed); });
        m_page->printToPdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges());
    } else {
        connections->first = connect(m_engineView, &QWebEngineView::printFinished, m_engineView, answer);
        m_engineView->print(printer);
    }
}

void WebView::releaseEngine()
{
    m_page->disconnect(this);
    m_page->forgetNavigationQuestion();
    if (!m_printing) {
        delete m_engineView;
        return;
    }
    // The engine draws the job on another thread: its view and page stay,
    // out of sight, until the job is done.
    m_engineView->hide();
    m_engineView->setParent(nullptr);
    connect(m_engineView, &QWebEngineView::printFinished, m_engineView, &QObject::deleteLater);
    connect(m_page, &QWebEnginePage::pdfPrintingFinished, m_engineView, &QObject::deleteLater);
}

} // namespace platform
