#pragma once

#include "browser/AddBookmarkDelegate.h"
#include "browser/BrowserPresenter.h"
#include "browser/DoGetFillLogItemDelegate.h"
#include "browser/FillState.h"
#include "browser/FormFill.h"
#include "browser/ViewBookmarkDelegate.h"
#include "platform/app/Timer.h"
#include "platform/mail/MailComposeViewControllerDelegate.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/web/PrintInteractionController.h"
#include "platform/web/PrintInteractionControllerDelegate.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

struct BrowserContext;

namespace platform {
class Button;
class GestureRecognizer;
class TextField;
class ViewController;
}

// The controls a browser twin lays out and hands to its page.
struct BrowserControls
{
    QWidget* webHolder = nullptr; // the web view fills it once made
    platform::TextField* address = nullptr;
    platform::Button* stopReload = nullptr;
    platform::Button* back = nullptr;
    platform::Button* forward = nullptr;
    platform::Button* action = nullptr;
    platform::Button* fill = nullptr;
    platform::Button* bookmarks = nullptr;

    // A bar button showing the named picture.
    static platform::Button* barButton(const QString& image, const QString& name, QWidget* parent);
};

// What both browser twins do with their page: loads and the address field,
// the toolbar's actions, the fill picker and the pending fills, the action
// sheet with bookmarks, system browser, copy, mail and print, and the link
// menu of a long press. The web view, and with it the web engine, is made
// the first time the page is shown or used.
class BrowserPage : public QObject,
                    public platform::WebViewDelegate,
                    public platform::TextFieldDelegate,
                    public platform::ActionSheetDelegate,
                    public platform::MailComposeViewControllerDelegate,
                    public platform::PrintInteractionControllerDelegate,
                    public ViewBookmarkDelegate,
                    public AddBookmarkDelegate,
                    public DoGetFillLogItemDelegate
{
    Q_OBJECT

public:
    static constexpr double refreshDelay = 1.0;
    static constexpr double longPressDuration = 1.0;
    static constexpr double longPressMovement = 20;

    BrowserPage(BrowserContext& context, BrowserPresenter& presenter, platform::ViewController* screen,
                const BrowserControls& controls);
    ~BrowserPage() override;

    platform::WebView* webView();
    bool hasWebView() const { return m_webView != nullptr; }
    const BrowserControls& controls() const { return m_controls; }

    // Hand-over and showing.
    qint64 selectMode() const { return m_selectMode; }
    void setSelectMode(qint64 mode) { m_selectMode = mode; }
    void setURL(const QUrl& url);
    QUrl urlToLoad() const { return m_urlToLoad; }
    void setCurrent_logitem(const std::shared_ptr<Logitem>& item);
    std::shared_ptr<Logitem> current_logitem() const { return m_fills.current_logitem(); }
    std::shared_ptr<Logitem> tempLogItem() const { return m_fills.tempLogItem(); }
    void initWeb();
    void loadURL(const QUrl& url);
    // The address field's text as an address, or none.
    std::optional<QUrl> url() const;
    // The page's title as the page itself tells it.
    QString pageTitle();

    // Toolbar.
    void goBack();
    void goForward();
    void reloadOrStop();
    void viewBookmark();
    void actionButton();
    void fillLogitemBtn();
    void updateLoadingStatus();
    void updateLocationField();

    // Closing: the print panel, and every pending fill.
    void dissPrint();
    void forgetFills() { m_fills.clear(); }
    platform::PrintInteractionController* printInteraction() const { return m_printInteraction; }

    // Sheets.
    platform::ActionSheet* actionActionSheet() const { return m_actionSheet; }
    platform::ActionSheet* longPressActionSheet() const { return m_longPressSheet; }
    QString urlToHandle() const { return m_urlToHandle; }
    void longPressRecognized(platform::GestureRecognizer* recognizer);
    // Tests point the hit test at another script file.
    void setHitTestScriptPath(const QString& path) { m_hitTestScriptPath = path; }

    // platform::WebViewDelegate
    bool webView_shouldStartLoadWithRequest_navigationType(platform::WebView* webView, const QUrl& request,
                                                           platform::WebViewNavigationType type) override;
    void webViewDidStartLoad(platform::WebView* webView) override;
    void webViewDidFinishLoad(platform::WebView* webView) override;
    void webView_didFailLoadWithError(platform::WebView* webView, const platform::URLError& error) override;

    // platform::TextFieldDelegate
    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

    // platform::ActionSheetDelegate
    void actionSheet_clickedButtonAtIndex(platform::ActionSheet* sheet, int buttonIndex) override;
    void actionSheet_didDismissWithButtonIndex(platform::ActionSheet* sheet, int buttonIndex) override;

    // platform::MailComposeViewControllerDelegate
    void mailComposeController(platform::MailComposeViewController* controller, platform::MailComposeResult result,
                               const QString& error) override;
    // platform::PrintInteractionControllerDelegate
    void printInteractionControllerDidDismissPrinterOptions(platform::PrintInteractionController* controller) override;

    // Bookmark screens and fill picker.
    void openThisURL(const QUrl& url) override;
    void dismissViewBookmMarkViewController(ViewBookmarkViewController* controller) override;
    void dismissAddBookmMarkViewController(AddBookmarkViewController* controller) override;
    void saveFillLogItem_indexMode(const std::shared_ptr<Logitem>& item, qint64 indexMode) override;

signals:
    // The page has run a fill (of a pick or of a finished load).
    void pageFilled();

private:
    enum class Sheet { Action, LongPress };

    // Shows screen in a navigation stack of its own as that panel; the
    // keyboard goes back to where it was once the panel closes.
    void showPanel(BrowserPresenter::Panel panel, platform::ViewController* screen);
    void scheduleRefresh();
    void showAddressEditing();
    void scheduleLocationRefresh();
    void showAlert(const QString& title, const QString& message);
    void buildActionSheet();
    void doActionSheet(Sheet sheet, int buttonIndex);
    void doActionSheetButton(int buttonIndex);
    void doLongPressButton(int buttonIndex);
    void showLinkMenu(const QString& address);
    void mailLink(const QString& title);
    void printPage(const QString& title);
    void addBookmark(const QString& title);
    void fill(const std::shared_ptr<Logitem>& item, qint64 mode, bool isSubmit);
    // A pick fills a page of the item's own site at once, and another
    // site's page only on the person's yes.
    void fillPickedItem(const std::shared_ptr<Logitem>& item, qint64 mode);
    // Fills the pick into page, submitting a login, and keeps it for the
    // page's second step.
    void fillPick(const std::shared_ptr<Logitem>& item, qint64 mode, const QUrl& page);

    BrowserContext& m_context;
    BrowserPresenter& m_presenter;
    platform::ViewController* m_screen;
    BrowserControls m_controls;
    FormFill m_formFill;
    QPointer<platform::WebView> m_webView;

    QUrl m_urlToLoad;
    QString m_urlToHandle;
    qint64 m_selectMode = 0;
    FillState m_fills;
    platform::Timer m_locationRefresh;
    platform::Timer m_statusRefresh;

    QPointer<platform::ActionSheet> m_actionSheet;
    int m_addBookmarkButtonIndex = -1;
    int m_openWithSafariButtonIndex = -1;
    int m_copyButtonIndex = -1;
    int m_sendUrlButtonIndex = -1;
    int m_printButtonIndex = -1;
    QPointer<platform::ActionSheet> m_longPressSheet;
    int m_openLinkButtonIndex = -1;
    int m_copyLinkButtonIndex = -1;
    QString m_hitTestScriptPath;
    QPointer<platform::PrintInteractionController> m_printInteraction;
};
