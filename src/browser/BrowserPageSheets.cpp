// The browser page's sheets: the action sheet (bookmark, system browser,
// copy, mail, print), the link menu of a long press, and the bookmark list.
#include "browser/BrowserPage.h"

#include "browser/AddBookmarkViewController.h"
#include "shared/BrowserContext.h"
#include "browser/BrowserRules.h"
#include "browser/LinkHitTest.h"
#include "browser/ViewBookmarkViewController.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/SchemeHandlers.h"
#include "platform/ui/TextField.h"
#include "platform/web/GestureRecognizer.h"
#include "platform/web/PrintInteractionController.h"
#include "platform/web/WebView.h"
#include "shared/AlertRegistry.h"

#include <QTimer>

// While m_printInteraction is set, a tap only calls dissPrint and ends there, so no sheet opens on
// that tap. Otherwise the sheet is built on first use and the presenter places it, over the screen
// on the phone and at the action button on the tablet.
void BrowserPage::actionButton()
{
    // Runs ahead of both paths, even when the tap only ends printing; on the tablet it ends
    // editing and closes a visible bookmark popover.
    m_presenter.willAct(BrowserPresenter::Action::ActionSheet);
    if (m_printInteraction) {
        dissPrint();
        return;
    }
    if (!m_actionSheet)
        buildActionSheet();
    m_presenter.showActionSheet(m_actionSheet);
    m_context.screens.alerts.setClose_PopView(m_actionSheet);
}

void BrowserPage::buildActionSheet()
{
    QStringList titles{QStringLiteral("Add Bookmark"), QStringLiteral("Open in Safari"), QStringLiteral("Copy This Link")};
    if (platform::MailComposeViewController::canSendMail())
        titles << QStringLiteral("Mail Link to This Page");
    // Printing is always there: to a printer, or to a PDF file without one.
    titles << QStringLiteral("Print");
    // Kept for the life of the browser with the buttons of its first build.
    m_actionSheet = new platform::ActionSheet(QString(), this, QStringLiteral("Cancel"), QString(), titles, this);
    // The other buttons are numbered in a row in the order of titles, so the indexes follow the
    // list. With mail there are five titles and Print gets first + 4; without mail there are four,
    // Print gets first + 3 and the mail index is -1, which doActionSheetButton turns away before
    // it compares. A new title must keep Print last or change these sums.
    const int first = m_actionSheet->firstOtherButtonIndex();
    m_addBookmarkButtonIndex = first;
    m_openWithSafariButtonIndex = first + 1;
    m_copyButtonIndex = first + 2;
    m_sendUrlButtonIndex = titles.contains(QStringLiteral("Mail Link to This Page")) ? first + 3 : -1;
    m_printButtonIndex = first + int(titles.size()) - 1;
}

void BrowserPage::actionSheet_clickedButtonAtIndex(platform::ActionSheet* sheet, int buttonIndex)
{
    // The sheet is reduced to which of the two it is before the wait, because the dismiss callback
    // may clear the long-press pointer before the posted call runs. A sheet other than the action
    // sheet counts as the long-press one.
    const Sheet which = sheet == m_actionSheet ? Sheet::Action : Sheet::LongPress;
    // Runs from the event loop, after the sheet's callback has returned; with this as context, Qt
    // drops the call if the page is destroyed first.
    QTimer::singleShot(0, this, [this, which, buttonIndex] { doActionSheet(which, buttonIndex); });
}

void BrowserPage::actionSheet_didDismissWithButtonIndex(platform::ActionSheet* sheet, int)
{
    // The action sheet is kept for its next use, while showLinkMenu makes a new link menu per
    // press. The address in m_urlToHandle stays, since the posted button handling still reads it.
    if (sheet == m_longPressSheet)
        m_longPressSheet = nullptr;
}

void BrowserPage::doActionSheet(Sheet sheet, int buttonIndex)
{
    if (sheet == Sheet::Action)
        doActionSheetButton(buttonIndex);
    else
        doLongPressButton(buttonIndex);
}

void BrowserPage::doActionSheetButton(int buttonIndex)
{
    // Cancel and -1 leave here, before the page checks, so closing the sheet does not raise the
    // alert below.
    if (buttonIndex == -1 || !m_actionSheet || buttonIndex == m_actionSheet->cancelButtonIndex())
        return;
    const QString title = pageTitle();
    // Applies to each of the choices, Copy and Print included: without an address text and a title
    // nothing is done.
    if (m_controls.address->text().isEmpty() || title.isEmpty()) {
        showAlert(QString(), QStringLiteral("Content is empty"));
        return;
    }
    const QUrl address = url().value_or(QUrl());
    if (buttonIndex == m_openWithSafariButtonIndex) {
        if (!address.isEmpty())
            platform::SchemeHandlers::openURL(address);
    } else if (buttonIndex == m_sendUrlButtonIndex) {
        mailLink(title);
    } else if (buttonIndex == m_printButtonIndex) {
        printPage(title);
    } else if (buttonIndex == m_copyButtonIndex) {
        platform::Pasteboard::setString(m_controls.address->text());
    } else if (buttonIndex == m_addBookmarkButtonIndex) {
        addBookmark(title);
    }
}

void BrowserPage::mailLink(const QString& title)
{
    auto* composer = new platform::MailComposeViewController;
    composer->setSubject(title);
    composer->setMessageBody(url().value_or(QUrl()).toString(), false);
    composer->setMailComposeDelegate(this);
    // Held by the hub, so a lock dismisses it.
    m_context.screens.alerts.setModalScreen(AlertRegistry::MailComposer, composer);
    m_screen->presentViewController(composer, true);
}

void BrowserPage::mailComposeController(platform::MailComposeViewController* controller,
                                        platform::MailComposeResult result, const QString&)
{
    // Closes the composer whatever the result; only a failure is reported, so the other results
    // end silently.
    controller->dismissViewController(true);
    if (result == platform::MailComposeResult::Failed)
        showAlert(QString(), QStringLiteral("Failed sending email, please try again..."));
}

void BrowserPage::printPage(const QString& title)
{
    auto* print = new platform::PrintInteractionController(this);
    print->setDelegate(this);
    platform::PrintInfo info;
    info.duplex = platform::PrintInfo::Duplex::LongEdge;
    info.outputType = platform::PrintInfo::OutputType::General;
    info.jobName = title;
    print->setPrintInfo(info);
    print->setShowsPageRange(true);
    print->setPrintFormatter(webView()->viewPrintFormatter());
    platform::Button* anchor = m_controls.action;
    const bool presented = print->presentFromRect(anchor->geometry(), anchor->parentWidget(), true,
                                                  [](platform::PrintInteractionController* done, bool, const QString&) {
                                                      // deleteLater waits for the event loop, so the
                                                      // controller still exists when this handler returns
                                                      // into it.
                                                      done->deleteLater();
                                                  });
    // Remembered only once it is on screen, as actionButton takes a set pointer to mean that
    // printing is under way.
    if (presented)
        m_printInteraction = print;
    else
        print->deleteLater();
}

void BrowserPage::addBookmark(const QString& title)
{
    auto* form = new AddBookmarkViewController(m_context.screens);
    form->setBookmark_url(title, url().value_or(QUrl()));
    form->setDelegate(this);
    showPanel(BrowserPresenter::Panel::AddBookmark, form);
}

void BrowserPage::viewBookmark()
{
    m_presenter.willAct(BrowserPresenter::Action::Bookmarks);
    // Dismissed with the cancel index, which doActionSheetButton ignores, so no choice is acted
    // on.
    if (m_actionSheet && m_actionSheet->isVisible())
        m_actionSheet->dismissWithClickedButtonIndex(m_actionSheet->cancelButtonIndex(), true);
    dissPrint();
    auto* list = new ViewBookmarkViewController(m_context.screens);
    list->setDelegate(this);
    list->setBookmark_url(pageTitle(), url().value_or(QUrl()));
    showPanel(BrowserPresenter::Panel::Bookmarks, list);
}

void BrowserPage::openThisURL(const QUrl& url)
{
    loadURL(url);
}

void BrowserPage::dismissViewBookmMarkViewController(ViewBookmarkViewController*)
{
    m_presenter.closePanel(BrowserPresenter::Panel::Bookmarks);
}

void BrowserPage::dismissAddBookmMarkViewController(AddBookmarkViewController*)
{
    m_presenter.closePanel(BrowserPresenter::Panel::AddBookmark);
}

void BrowserPage::longPressRecognized(platform::GestureRecognizer* recognizer)
{
    if (recognizer->state() != platform::GestureRecognizer::State::Began || !m_webView)
        return;
    const QString script = LinkHitTest::scriptText(m_hitTestScriptPath);
    if (script.isEmpty())
        return;
    // The page's window may be measured in other units than the view.
    const double innerWidth = m_webView->stringByEvaluatingJavaScriptFromString(
                                           QStringLiteral("window.innerWidth"), platform::ScriptWorld::Isolated)
                                  .toDouble();
    const double scale = innerWidth > 0 && m_webView->width() > 0 ? innerWidth / m_webView->width() : 1.0;
    const QPointF point = recognizer->locationInView() * scale;
    // The answer can come after the page is gone; the QPointer is then null and the answer is
    // dropped.
    QPointer<BrowserPage> self(this);
    m_webView->evaluateJavaScript(LinkHitTest::queryScript(script, int(point.x()), int(point.y())),
                                  platform::ScriptWorld::Isolated, [self](const QString& answer) {
                                      if (self)
                                          self->showLinkMenu(LinkHitTest::addressToHandle(answer));
                                  });
}

void BrowserPage::showLinkMenu(const QString& address)
{
    if (address.isEmpty())
        return;
    m_urlToHandle = address;
    m_longPressSheet = new platform::ActionSheet(BrowserRules::readableText(address), this, QStringLiteral("Cancel"),
                                                 QString(), {QStringLiteral("Open"), QStringLiteral("Copy")});
    m_openLinkButtonIndex = m_longPressSheet->firstOtherButtonIndex();
    m_copyLinkButtonIndex = m_openLinkButtonIndex + 1;
    m_longPressSheet->showInView(m_screen->view());
    m_context.screens.alerts.setClose_PopView(m_longPressSheet);
}

void BrowserPage::doLongPressButton(int buttonIndex)
{
    // Open loads the raw address and forgets it; Copy puts the readable form on the pasteboard and
    // keeps the address. Cancel matches neither index and does nothing; the next showLinkMenu
    // replaces the address.
    if (buttonIndex == m_openLinkButtonIndex && !m_urlToHandle.isEmpty()) {
        loadURL(QUrl(m_urlToHandle));
        m_urlToHandle.clear();
    } else if (buttonIndex == m_copyLinkButtonIndex && !m_urlToHandle.isEmpty()) {
        platform::Pasteboard::setString(BrowserRules::readableText(m_urlToHandle));
    }
}
