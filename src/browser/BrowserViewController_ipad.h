#pragma once

#include "browser/BrowserPage.h"
#include "browser/BrowserPresenter.h"
#include "platform/ui/Popover.h"
#include "shared/BrowserScreen_ipad.h"

#include <QPointer>

struct BrowserContext;

namespace platform {
class Button;
class ImageView;
class TextField;
}

// The tablet browser: a panel in the main screen's browser holder with a
// top bar of home, back, forward, address, fill, bookmarks and action
// buttons above the page. Its bookmark and fill screens show in popovers
// from their buttons; home closes the panel.
class BrowserViewController_ipad : public BrowserScreen_ipad, public BrowserPresenter
{
    Q_OBJECT

public:
    static constexpr double closeDuration = 0.5;

    explicit BrowserViewController_ipad(BrowserContext& context, QObject* parent = nullptr);
    ~BrowserViewController_ipad() override;

    BrowserPage* page();

    // Outlets
    QWidget* naviView = nullptr;
    platform::ImageView* webImageV = nullptr;
    platform::TextField* webTextFiled = nullptr;
    platform::Button* stopReloadButton = nullptr;
    platform::Button* homeBtn = nullptr;
    platform::Button* backBtn = nullptr;
    platform::Button* forwardBtn = nullptr;
    platform::Button* fillItemBtn = nullptr;
    platform::Button* editBookMarkBtn = nullptr;
    platform::Button* actionBtn = nullptr;

    platform::Popover* addBookmarkPopoverController() const { return m_addBookmarkPopoverController; }
    platform::Popover* bookmarkPopoverController() const { return m_bookmarkPopoverController; }
    platform::Popover* itemFillPopoverController() const { return m_itemFillPopoverController; }

    // BrowserScreen_ipad
    void setSelectMode(qint64 mode) override { page()->setSelectMode(mode); }
    void setURL(const QUrl& url) override { page()->setURL(url); }
    void setCurrent_logitem(const std::shared_ptr<Logitem>& item) override { page()->setCurrent_logitem(item); }
    std::shared_ptr<Logitem> current_logitem() { return page()->current_logitem(); }
    void initWeb() override { page()->initWeb(); }
    void closeDown() override;
    void doCloseWebView() override;
    void adjustView_dirt(bool landscape) override;

    void viewDidLoad() override;

    // BrowserPresenter
    void showPanel(Panel panel, platform::NavigationController* stack) override;
    void closePanel(Panel panel) override;
    void showActionSheet(platform::ActionSheet* sheet) override;
    void willAct(Action action) override;
    void webViewMade(platform::WebView*) override {}

protected:
    void loadView() override;

private:
    void endEditing();
    QPointer<platform::Popover>& popoverSlot(Panel panel);
    platform::Button* anchorOf(Panel panel) const;
    // The first visible of the add-bookmark, bookmark and fill popovers.
    std::optional<Panel> firstVisiblePanel() const;
    void present(Panel panel);

    BrowserContext& m_context;
    QPointer<QWidget> m_webHolder;
    BrowserPage* m_page = nullptr;
    bool m_landscape = true;
    QPointer<platform::Popover> m_addBookmarkPopoverController;
    QPointer<platform::Popover> m_bookmarkPopoverController;
    QPointer<platform::Popover> m_itemFillPopoverController;
};
