#pragma once

#include "browser/BrowserPage.h"
#include "browser/BrowserPresenter.h"
#include "shared/BrowserScreen.h"

#include <QPointer>

struct BrowserContext;

namespace platform {
class Button;
class GestureRecognizer;
class NavigationController;
class TextField;
}

// The phone browser: one screen that the root screen slides in over the tab
// screens, with the address field and a close button above the page and
// the toolbar below it. Its bookmark, fill and mail screens come up over the
// whole app; a finger's swipe across the page goes back or forward.
class BrowserViewController : public BrowserScreen, public BrowserPresenter
{
    Q_OBJECT

public:
    explicit BrowserViewController(BrowserContext& context, QObject* parent = nullptr);
    ~BrowserViewController() override;

    BrowserPage* page();

    // Outlets
    QWidget* naviView = nullptr;
    platform::TextField* goField = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Button* stopReloadButton = nullptr;
    platform::Button* backWebBtn = nullptr;
    platform::Button* forwardWebBtn = nullptr;
    platform::Button* bookmarkBtn = nullptr;
    platform::Button* editFillBtn = nullptr;
    platform::Button* actionBtn = nullptr;

    // BrowserScreen
    void setSelectMode(qint64 mode) override { page()->setSelectMode(mode); }
    void setURL(const QUrl& url) override { page()->setURL(url); }
    void setCurrent_logitem(const std::shared_ptr<Logitem>& item) override { page()->setCurrent_logitem(item); }
    std::shared_ptr<Logitem> current_logitem() { return page()->current_logitem(); }
    void initWeb() override { page()->initWeb(); }
    void dissPrint() override { page()->dissPrint(); }

    // The close control: ends editing, drops the pending fills and slides out.
    void dismiss();
    // A finger's swipe across the page ended: back when it went right, else forward.
    void webView_pan(platform::GestureRecognizer* recognizer);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // BrowserPresenter
    void showPanel(Panel panel, platform::NavigationController* stack) override;
    void closePanel(Panel panel) override;
    void showActionSheet(platform::ActionSheet* sheet) override;
    void willAct(Action) override {}
    void webViewMade(platform::WebView* webView) override;

protected:
    void loadView() override;

private:
    void layOut();

    BrowserContext& m_context;
    QPointer<QWidget> m_webHolder;
    QPointer<QWidget> m_toolbar;
    BrowserPage* m_page = nullptr;
};
