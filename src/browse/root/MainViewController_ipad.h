#pragma once

#include "shared/EditLogItemScreen_ipad.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/PopoverDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include <memory>

class BrowserScreen_ipad;
class CateShowItemController_ipad;
class FavouriteController_ipad;
class Lite_ShowViewController_ipad;
class Logitem;
class MainHeadView_ipad;
class SelCategyScreen_ipad;
class SettingScreen_ipad;

struct BrowseContext;

namespace platform {
class BlurView;
class ImageView;
}

// The tablet's main screen: a header, the left pane with the categories
// stack or the favourites list, the right pane with at most one item
// editor, centre panels over a blur, the browser holder, and the registry
// of the one popover any tablet screen shows. It lays itself out for both
// orientations and refreshes its panes after changes of data.
class MainViewController_ipad : public platform::ViewController, public platform::PopoverDelegate
{
    Q_OBJECT

public:
    explicit MainViewController_ipad(BrowseContext& browse, QObject* parent = nullptr);
    ~MainViewController_ipad() override;

    // Outlets
    QWidget* allUI_View = nullptr;
    QWidget* appView = nullptr;
    MainHeadView_ipad* headView = nullptr;
    platform::ImageView* headImagV = nullptr;
    QWidget* leftView = nullptr;
    QWidget* rightView = nullptr;
    platform::ImageView* addTipImagV = nullptr;
    platform::BlurView* mainShadowView = nullptr;
    QWidget* webView = nullptr;

    bool m_isCategory() const { return m_showsCategories; }
    bool isHorizontal() const { return m_isHorizontal; }

    // The popover registry: storing a popover dismisses the one stored before.
    platform::Popover* popoverController() const { return m_popoverController; }
    void setPopoverController(platform::Popover* popover);
    void popoverControllerDidDismissPopover(platform::Popover* popover) override;

    EditLogItemScreen_ipad* m_addLogItemContor() const { return m_addPane; }
    void setM_addLogItemContor(EditLogItemScreen_ipad* editor) { m_addPane = editor; }
    EditLogItemScreen_ipad* m_editLogItemContor() const { return m_editPane; }
    void setM_editLogItemContor(EditLogItemScreen_ipad* editor) { m_editPane = editor; }
    platform::ViewController* m_mainViewControl() const { return m_centrePanel; }

    // Child screens, made on first use and kept.
    CateShowItemController_ipad* categorgContor();
    platform::NavigationController* categorgNaviContor();
    FavouriteController_ipad* favouritContor();
    // None while the settings subsystem provides no settings screen.
    SettingScreen_ipad* settingContor();
    platform::NavigationController* settingNaviContor();
    // None while the categories subsystem provides no category selector.
    SelCategyScreen_ipad* selCateController();
    platform::NavigationController* addSelCateNaviContor();
    // None while the browser subsystem provides no browser. The browser is
    // made the first time it is asked for, not with this screen.
    BrowserScreen_ipad* webBrowViewContor();
    // The browser if it was made already; never makes it.
    BrowserScreen_ipad* madeWebBrowViewContor() const;
    Lite_ShowViewController_ipad* lite_ShowController();

    // Until fillPanes(), a screen held before it loads is its chrome alone, the
    // host of the lock views: no pane is made and no list is read.
    void holdPanes() { m_panesHeld = true; }
    void fillPanes();
    void initData();
    void flashData();
    void adjustView(int orientation);
    void adjustView_dirt(bool landscape);
    // Puts the editor into the right pane: the edit pane (true) or the add pane (false).
    void addEidtLogContor_stly(EditLogItemScreen_ipad* editor, bool stly);
    void mainWebShowLogitem(const std::shared_ptr<Logitem>& item);
    void mainControlAddLogView();
    void mainControlPush(platform::ViewController* panel);
    void mainControlPop();
    void doChangeLetfStly(bool isCategory);
    void popWebView();
    void popWebView2(const std::shared_ptr<Logitem>& item);
    void persentLiteController(int order);
    void DoSettingBtn();
    void syncData();
    // Stops the blur's live updating after a re-layout.
    void aa();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    int supportedInterfaceOrientations() override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

    static constexpr double pushDuration = 0.3;
    static constexpr double popDuration = 0.5;
    static constexpr double browserDuration = 0.5;

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideWhatTheBrowserCovers();
    void dropPane(QPointer<EditLogItemScreen_ipad>& pane);
    void dropGonePanes();
    void onReloadNotification();
    platform::NavigationController* makePanelStack(platform::ViewController* first);

    BrowseContext& m_browse;
    bool m_showsCategories = false;
    bool m_isHorizontal = false;
    bool m_refreshPending = false;
    bool m_panesHeld = false;
    quint64 m_panelGeneration = 0;
    QPointer<platform::Popover> m_popoverController;
    QPointer<EditLogItemScreen_ipad> m_addPane;
    QPointer<EditLogItemScreen_ipad> m_editPane;
    QPointer<platform::ViewController> m_centrePanel;

    QPointer<CateShowItemController_ipad> m_categorgContor;
    QPointer<platform::NavigationController> m_categorgNaviContor;
    QPointer<FavouriteController_ipad> m_favouritContor;
    QPointer<SettingScreen_ipad> m_settingContor;
    QPointer<platform::NavigationController> m_settingNaviContor;
    QPointer<SelCategyScreen_ipad> m_selCateController;
    QPointer<platform::NavigationController> m_addSelCateNaviContor;
    QPointer<BrowserScreen_ipad> m_webBrowViewContor;
    QPointer<Lite_ShowViewController_ipad> m_liteShowController;
};
