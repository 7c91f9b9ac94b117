#pragma once

#include "browse/root/Lite_ShowViewController_iphone.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include <memory>

class BrowserScreen;
class CateShowItemController;
class FavouriteController;
class Logitem;
class RootTabBarView;

struct BrowseContext;

namespace platform {
class Button;
class ImageView;
}

// The phone's main screen behind the lock screens: a bottom bar of our own
// that switches between the favourites, categories and settings stacks,
// starts a new item and opens the picture tour; full-height mode for the
// screens pushed onto the stacks; and the slide-in container that carries
// the browser and the tour.
class RootViewController : public platform::ViewController
{
    Q_OBJECT

public:
    explicit RootViewController(BrowseContext& browse, QObject* parent = nullptr);
    ~RootViewController() override;

    // Outlets
    QWidget* cuscontentView = nullptr;
    QWidget* controllView = nullptr;
    RootTabBarView* tabarView = nullptr;
    QWidget* navBackView = nullptr;
    QWidget* navBackShadow = nullptr;
    platform::Button* favouriteBtn = nullptr;
    platform::Button* categoryBtn = nullptr;
    platform::Button* settingBtn = nullptr;
    platform::Button* addBtn = nullptr;
    platform::ImageView* addImagV = nullptr;
    platform::Button* browserBtn = nullptr;

    // The stack shown: 0 favourites, 1 categories, 3 settings.
    qint64 selectIndex() const { return m_selectIndex; }
    // The "+" bounce has ended.
    bool isFinish() const { return m_isFinish; }
    // Keep full-height mode when the slide-in container next closes (once).
    bool isNeedFull() const { return m_isNeedFull; }
    void setIsNeedFull(bool keep) { m_isNeedFull = keep; }
    // Degrees of the "+" picture's spin.
    float iphone_angle() const { return m_iphoneAngle; }

    // Child screens, made on first use and kept.
    FavouriteController* favoutContor();
    platform::NavigationController* favoutNaviContor();
    CateShowItemController* cateshowContor();
    platform::NavigationController* cateshowNaviContor();
    platform::NavigationController* settingNaviContor();
    // None while the browser subsystem provides no browser. The browser is
    // made the first time it is asked for, not with this screen.
    BrowserScreen* browserController();
    platform::NavigationController* browserNaviContor();
    // The browser if it was made already; never makes it.
    BrowserScreen* madeBrowserController() const;
    // None while the categories subsystem provides no category selector.
    platform::NavigationController* addCateNaviContor();
    // The tour of the last opening, or none.
    Lite_ShowViewController_iphone* liteViewController() const { return m_liteViewController; }
    platform::NavigationController* liteViewNaviContor() const { return m_liteViewNaviContor; }

    // Bottom bar
    void doSelectAction(platform::Button* sender);
    void doSelectIndex(qint64 index);
    void btnSelect(qint64 index);
    void clickDownAdd();
    void addItem();
    void hh();
    void startAnimation();

    void setControllViewFrame_isFull(bool full);
    // stly 1 opens the slide-in container for the item, 0 closes it.
    void slidBrowserOrBack_logitem_stly(const std::shared_ptr<Logitem>& item, qint64 stly);
    void doPushOrPopBrowser();
    void initData();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    static constexpr double fullHeightDuration = 0.35;
    static constexpr double slideDuration = 0.4;

protected:
    void loadView() override;

private:
    platform::NavigationController* makeStack(platform::ViewController* first);
    // The overview's sync button: the cloud-sync screen over the whole app.
    void presentSyncScreen();
    // Opens the container with whatever lies on top in it.
    void slideOpen(const std::shared_ptr<Logitem>& item);
    void slideClose();
    void refreshVisibleList();
    void openTour();
    int screenHeight() const;

    BrowseContext& m_browse;
    qint64 m_selectIndex = 1;
    bool m_isFinish = false;
    bool m_isNeedFull = false;
    float m_iphoneAngle = 0;

    QPointer<FavouriteController> m_favoutContor;
    QPointer<platform::NavigationController> m_favoutNaviContor;
    QPointer<CateShowItemController> m_cateshowContor;
    QPointer<platform::NavigationController> m_cateshowNaviContor;
    QPointer<platform::NavigationController> m_settingNaviContor;
    QPointer<BrowserScreen> m_browserController;
    QPointer<platform::NavigationController> m_browserNaviContor;
    QPointer<platform::NavigationController> m_addCateNaviContor;
    QPointer<Lite_ShowViewController_iphone> m_liteViewController;
    QPointer<platform::NavigationController> m_liteViewNaviContor;
};
