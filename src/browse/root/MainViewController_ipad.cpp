/*
 * Runs the tablet main screen: a header above a list pane and an editor pane, a blurred layer for
 * centre panels, and a browser holder that slides in from the left. Child screens are made on
 * first request, some directly and others by factories in m_browse.neighbours that may be absent.
 * Rotation and refreshes pass through adjustView, which records the orientation and frames what
 * exists. While m_panesHeld is set the list pane is not filled; fillPanes lifts that. Sync
 * notifications lead to flashData, at once or at the next appearance.
 */
#include "browse/root/MainViewController_ipad.h"
#include "browse/BrowseContext.h"
#include "core/AppCore.h"

#include "shared/BrowserScreen_ipad.h"
#include "shared/EditLogItemScreen_ipad.h"
#include "browse/root/Lite_ShowViewController_ipad.h"
#include "browse/root/MainHeadView_ipad.h"
#include "browse/root/MainLayout_ipad.h"
#include "browse/root/NeighbourScreens.h"
#include "browse/root/SelCategyScreen_ipad.h"
#include "shared/SettingScreen_ipad.h"
#include "browse/AllLogCell.h"
#include "browse/CateShowItemController_ipad.h"
#include "browse/FavouriteController_ipad.h"
#include "browse/LogShowControllerBase.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"
#include "platform/app/Analytics.h"
#include "platform/app/NotificationCenter.h"
#include "platform/app/Timer.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/ViewAnimation.h"
#include "shared/SyncNotification.h"

#include <QEvent>

using platform::ViewAnimation;

namespace {

constexpr qreal kBlurRadius = 20;
constexpr qreal kBrowserBlur = 0.9;
constexpr qreal kBrowserScale = 0.95;
constexpr double kStillBlurDelay = 1.0;
const QSize kPanelSize(482, 704);
constexpr int kAddTipTop = 180;

} // namespace

MainViewController_ipad::MainViewController_ipad(BrowseContext& browse, QObject* parent)
    : platform::ViewController(parent)
    , m_browse(browse)
{
}

MainViewController_ipad::~MainViewController_ipad() = default;

void MainViewController_ipad::loadView()
{
    // Landscape is only a starting size; initData, called from viewDidLoad, lays everything out
    // again for the actual orientation.
    const QRect screen = MainLayout_ipad::forOrientation(true).fullScreen();
    auto* root = new QWidget;
    root->resize(screen.size());
    // The blur and the browser holder become siblings of appView, created after it and so above
    // it. This lets the blur take appView as its underlying view, and lets popWebView2 shrink the
    // content without shrinking the browser.
    allUI_View = platform::Color::filledView(root, platform::Color::black());
    appView = platform::Color::filledView(allUI_View, platform::Color::grey(28));

    headView = new MainHeadView_ipad(appView);
    headImagV = headView->headImagV;
    leftView = platform::Color::filledView(appView, platform::Color::grey(38));
    rightView = platform::Color::filledView(appView, platform::Color::grey(28));
    addTipImagV = new platform::ImageView(platform::Image::named(QStringLiteral("ipad_add_tip.png")), rightView);
    addTipImagV->move(0, kAddTipTop);

    mainShadowView = new platform::BlurView(allUI_View);
    mainShadowView->setUnderlyingView(appView);
    webView = new QWidget(allUI_View);
    // Parked at x -1024. The x position doubles as the open or closed state, which adjustView_dirt
    // reads back.
    webView->setGeometry(MainLayout_ipad::forOrientation(true).browserHolder(false));
    webView->installEventFilter(this);

    connect(headView->settingBtn, &platform::Button::clicked, this, &MainViewController_ipad::DoSettingBtn);
    connect(headView->syncBtn, &platform::Button::clicked, this, &MainViewController_ipad::syncData);
    connect(headView->webBtn, &platform::Button::clicked, this, &MainViewController_ipad::popWebView);
    connect(headView->tourBtn, &platform::Button::clicked, this, [this] { persentLiteController(0); });
    setView(root);
}

bool MainViewController_ipad::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes to the base class, so the holder handles its moves
    // and resizes as usual.
    if (watched == webView && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        hideWhatTheBrowserCovers();
    return ViewController::eventFilter(watched, event);
}

// While the browser holder lies over the whole screen, the content and the
// blur beneath it are not drawn at all: drawn shrunk and see-through, they
// would paint over the page whenever they changed. They come back as soon
// as the holder moves off again.
void MainViewController_ipad::hideWhatTheBrowserCovers()
{
    // Both rectangles are in allUI_View's coordinates, as it is the holder's parent. At x 0 the
    // holder contains the whole rectangle; at x -1 the last column is free, so the content is
    // drawn again.
    const bool covered = webView->geometry().contains(allUI_View->rect());
    appView->setVisible(!covered);
    mainShadowView->setVisible(!covered);
}

void MainViewController_ipad::viewDidLoad()
{
    m_addPane = nullptr;
    m_editPane = nullptr;
    mainShadowView->setBlurRadius(kBlurRadius);
    // Asking for the stack makes the settings screen here already when its factory exists; without
    // one both buttons stay disabled. The browser button below only tests for its factory, which
    // leaves the browser to be made on first use.
    headView->settingBtn->setEnabled(settingNaviContor() != nullptr);
    headView->syncBtn->setEnabled(settingNaviContor() != nullptr);
    headView->webBtn->setEnabled(bool(m_browse.neighbours.browserViewController_ipad));
    initData();
    // Observed for the life of the screen; a posting while the screen is off
    // screen refreshes it when it comes back.
    m_browse.screens.notifications.addObserver(this, syncNotificationName(),
                                                              [this](const QVariant&) { onReloadNotification(); });
}

void MainViewController_ipad::viewDidAppear(bool)
{
    // However many notifications came in while the screen was away, they set this one flag and
    // cost a single refresh.
    if (m_refreshPending) {
        m_refreshPending = false;
        flashData();
    }
}

void MainViewController_ipad::onReloadNotification()
{
    // A screen that is still on its way in is refreshed at once, like one already shown.
    if (isAppeared() || isAppearing())
        flashData();
    else
        m_refreshPending = true;
}

int MainViewController_ipad::supportedInterfaceOrientations()
{
    return platform::InterfaceOrientationMaskAll;
}

void MainViewController_ipad::willAnimateRotationToInterfaceOrientation(int orientation, double)
{
    adjustView(orientation);
}

CateShowItemController_ipad* MainViewController_ipad::categorgContor()
{
    // Made once and then kept, so the signal is connected a single time.
    if (!m_categorgContor) {
        m_categorgContor = new CateShowItemController_ipad(m_browse, this);
        connect(m_categorgContor, &CateShowItemController_ipad::leftPaneSwitchRequested, this,
                &MainViewController_ipad::doChangeLetfStly);
    }
    return m_categorgContor;
}

platform::NavigationController* MainViewController_ipad::categorgNaviContor()
{
    if (!m_categorgNaviContor)
        m_categorgNaviContor = new platform::NavigationController(categorgContor(), this);
    return m_categorgNaviContor;
}

FavouriteController_ipad* MainViewController_ipad::favouritContor()
{
    if (!m_favouritContor) {
        m_favouritContor = new FavouriteController_ipad(m_browse, this);
        connect(m_favouritContor, &FavouriteController_ipad::leftPaneSwitchRequested, this,
                &MainViewController_ipad::doChangeLetfStly);
    }
    return m_favouritContor;
}

platform::NavigationController* MainViewController_ipad::makePanelStack(platform::ViewController* first)
{
    auto* stack = new platform::NavigationController(first, this);
    // The width set here matters later: mainControlPush centres a panel by the width its view
    // already has.
    stack->view()->resize(kPanelSize);
    return stack;
}

SettingScreen_ipad* MainViewController_ipad::settingContor()
{
    // Null is returned when there is no factory or the factory gives nothing, so callers must
    // check. A null result is not remembered as final: the next call tries again.
    if (!m_settingContor && m_browse.neighbours.settingViewController_ipad2)
        m_settingContor = m_browse.neighbours.settingViewController_ipad2();
    return m_settingContor;
}

platform::NavigationController* MainViewController_ipad::settingNaviContor()
{
    if (!m_settingNaviContor && settingContor())
        m_settingNaviContor = makePanelStack(settingContor());
    return m_settingNaviContor;
}

SelCategyScreen_ipad* MainViewController_ipad::selCateController()
{
    if (!m_selCateController && m_browse.neighbours.selCategyController_ipad)
        m_selCateController = m_browse.neighbours.selCategyController_ipad();
    return m_selCateController;
}

platform::NavigationController* MainViewController_ipad::addSelCateNaviContor()
{
    // The stack exists only around a selector; without one this stays null, and
    // mainControlAddLogView then opens nothing.
    if (!m_addSelCateNaviContor && selCateController())
        m_addSelCateNaviContor = makePanelStack(selCateController());
    return m_addSelCateNaviContor;
}

BrowserScreen_ipad* MainViewController_ipad::webBrowViewContor()
{
    if (!m_webBrowViewContor && m_browse.neighbours.browserViewController_ipad) {
        m_webBrowViewContor = m_browse.neighbours.browserViewController_ipad();
        if (m_webBrowViewContor) {
            // A browser that comes without a parent is adopted and so deleted with this screen;
            // one that has a parent keeps it.
            if (!m_webBrowViewContor->parent())
                m_webBrowViewContor->setParent(this);
            m_webBrowViewContor->showViewIn(webView);
            // The member is already set at this point, so this pass also frames the new browser,
            // unless the panes are still held.
            adjustView(interfaceOrientation());
        }
    }
    return m_webBrowViewContor;
}

BrowserScreen_ipad* MainViewController_ipad::madeWebBrowViewContor() const
{
    // Unlike webBrowViewContor, this never makes the browser, so it returns null until the first
    // opening.
    return m_webBrowViewContor;
}

Lite_ShowViewController_ipad* MainViewController_ipad::lite_ShowController()
{
    if (!m_liteShowController)
        m_liteShowController = new Lite_ShowViewController_ipad(m_browse.screens.core.defaults(), this);
    return m_liteShowController;
}

void MainViewController_ipad::fillPanes()
{
    if (!m_panesHeld)
        return;
    // Cleared before initData, which would otherwise skip the list pane again. If the view is not
    // loaded yet, clearing the flag is enough, since viewDidLoad calls initData itself.
    m_panesHeld = false;
    if (isViewLoaded())
        initData();
}

void MainViewController_ipad::initData()
{
    // The blur is left shown but fully transparent, so that opening a panel or the browser only
    // has to raise its alpha.
    ViewAnimation::setAlpha(mainShadowView, 0);
    mainShadowView->show();
    m_popoverController = nullptr;
    if (m_webBrowViewContor)
        m_webBrowViewContor->showViewIn(webView);
    ViewAnimation::setAlpha(webView, 0);
    if (!m_panesHeld) {
        categorgNaviContor()->showViewIn(leftView);
        categorgNaviContor()->view()->lower();
        // Must match what leftView holds, because doChangeLetfStly ignores a request for the list
        // named here.
        m_showsCategories = true;
    }
    adjustView(interfaceOrientation());
}

void MainViewController_ipad::adjustView(int orientation)
{
    m_isHorizontal = platform::isLandscapeOrientation(orientation);
    adjustView_dirt(m_isHorizontal);
}

void MainViewController_ipad::adjustView_dirt(bool landscape)
{
    const MainLayout_ipad layout = MainLayout_ipad::forOrientation(landscape);
    view()->resize(layout.screen);
    // The outer frames come first, because the steps below measure mainShadowView and rightView.
    for (QWidget* screenSized : {allUI_View, appView, static_cast<QWidget*>(mainShadowView)})
        ViewAnimation::setFrame(screenSized, layout.fullScreen());
    // An x of 0 means open and stays 0. Any other x is parked again at the new width, so turning
    // to portrait takes a closed holder from -1024 to -768; left at the old value, the state would
    // survive but the frame would not fit.
    ViewAnimation::setFrame(webView, layout.browserHolder(ViewAnimation::frame(webView).x() == 0));
    ViewAnimation::setFrame(headView, layout.head);
    ViewAnimation::setFrame(leftView, layout.left);
    ViewAnimation::setFrame(rightView, layout.right);
    headImagV->setImage(platform::Image::named(QStringLiteral("ipad_nav_768_64.png")).stretchableImage(10, 10));

    // Only x is worked out again for the new pane width; y keeps the value from loadView.
    addTipImagV->move((rightView->width() - addTipImagV->width()) / 2, addTipImagV->y());

    // Scheduled ahead of the return below, so it also happens while the panes are held. With a
    // centre panel up, the end of this method makes the blur dynamic, and this call makes it still
    // again after kStillBlurDelay.
    platform::Timer::performAfterDelay(kStillBlurDelay, this, [this] { aa(); });
    if (m_panesHeld)
        return;

    const QRect paneRect(QPoint(0, 0), layout.right.size());
    for (EditLogItemScreen_ipad* pane : {m_editPane.data(), m_addPane.data()}) {
        if (!pane)
            continue;
        ViewAnimation::setFrame(pane->view(), paneRect);
        // Passing false lays the pane out without a reload, so that a rotation does not cost
        // unsaved edits.
        pane->initData(false);
    }

    if (m_centrePanel) {
        // The panel now takes the full height of the blur: 482 by 768 at x 271 in landscape, 482
        // by 1024 at x 143 in portrait.
        ViewAnimation::setFrame(m_centrePanel->view(),
                                MainLayout_ipad::centred(mainShadowView->rect(), MainLayout_ipad::panelWidth, 0));
        if (m_centrePanel == m_addSelCateNaviContor && selCateController())
            selCateController()->flashFram();
    }

    const QRect leftRect(QPoint(0, 0), layout.left.size());
    // Both lists are framed although one of them is hidden, so that each has the right size when
    // it is switched in. The getters create a list that does not exist yet.
    ViewAnimation::setFrame(categorgNaviContor()->view(), leftRect);
    ViewAnimation::setFrame(favouritContor()->view(), leftRect);
    categorgContor()->adjustFrame();

    // The member is read directly because webBrowViewContor() would create the browser, and
    // creating it calls adjustView again.
    if (BrowserScreen_ipad* browser = m_webBrowViewContor) {
        browser->view()->setGeometry(QRect(QPoint(0, 0), layout.screen));
        browser->adjustView_dirt(m_isHorizontal);
    }

    if (m_centrePanel)
        mainShadowView->setDynamic(true);
}

void MainViewController_ipad::aa()
{
    mainShadowView->setDynamic(false);
}

void MainViewController_ipad::flashData()
{
    // Has to come first, since adjustView returns before framing the panes while they are held.
    fillPanes();
    adjustView(interfaceOrientation());
    categorgContor()->initData(true);
    favouritContor()->initData();
    // Panes whose data is gone must leave before the reload below, which may therefore find
    // m_editPane null.
    dropGonePanes();
    // A pane in edit or add mode keeps its unsaved edits; only a pane in view
    // mode is reloaded from the store.
    if (m_editPane)
        m_editPane->initData(!m_editPane->m_isEdit());
}

void MainViewController_ipad::dropGonePanes()
{
    // An edit pane is judged by its item, an add pane by its category. Each is dropped when that
    // object is missing or its value is null; a value that is merely empty keeps the pane.
    if (m_editPane) {
        const std::shared_ptr<Logitem> item = m_editPane->editLogItem();
        if (!item || item->itemValue().isNull())
            dropPane(m_editPane);
    }
    if (m_addPane) {
        const std::shared_ptr<Category_Plinvo> category = m_addPane->editCategory();
        if (!category || category->categoryName().isNull())
            dropPane(m_addPane);
    }
}

void MainViewController_ipad::dropPane(QPointer<EditLogItemScreen_ipad>& pane)
{
    EditLogItemScreen_ipad* editor = pane;
    // The slot is passed by reference and emptied before the view is removed, so code that runs
    // during the removal no longer finds the pane.
    pane = nullptr;
    if (!editor)
        return;
    editor->removeViewFromSuperview();
    // A pane that belongs to another parent is only taken off the screen. deleteLater waits for
    // the event loop, so a pane whose own code led here can still finish its call.
    if (editor->parent() == this)
        editor->deleteLater();
}

// Shows the editor in the right pane and records it as the edit pane when stly is true, else as
// the add pane. Both slots are emptied first, so at most one is set afterwards. A null editor
// leaves the current pane in place.
void MainViewController_ipad::addEidtLogContor_stly(EditLogItemScreen_ipad* editor, bool stly)
{
    if (!editor)
        return;
    for (QPointer<EditLogItemScreen_ipad>* slot : {&m_addPane, &m_editPane}) {
        // The editor passed in may be the one already shown. It is then only detached, because
        // dropPane could schedule the deletion of the very object about to be shown again.
        if (*slot == editor) {
            *slot = nullptr;
            editor->removeViewFromSuperview();
        } else {
            dropPane(*slot);
        }
    }
    if (!editor->parent())
        editor->setParent(this);
    editor->view()->setGeometry(QRect(QPoint(0, 0), rightView->size()));
    (stly ? m_editPane : m_addPane) = editor;
    editor->showViewIn(rightView);
}

void MainViewController_ipad::mainWebShowLogitem(const std::shared_ptr<Logitem>& item)
{
    if (m_browse.neighbours.editLogItemController_ipad)
        addEidtLogContor_stly(m_browse.neighbours.editLogItemController_ipad(item, nullptr, false), true);
    // Tests the member, so that closing does not create a browser that was never opened.
    if (m_webBrowViewContor)
        m_webBrowViewContor->doCloseWebView();
}

void MainViewController_ipad::mainControlAddLogView()
{
    // While an add pane is open, the category selector is not offered again.
    if (m_addPane)
        return;
    if (platform::NavigationController* selector = addSelCateNaviContor())
        mainControlPush(selector);
}

void MainViewController_ipad::mainControlPush(platform::ViewController* panel)
{
    if (!panel)
        return;
    m_centrePanel = panel;
    // Gives each push its own number, by which the end of an earlier pop can tell that another
    // panel has taken over.
    ++m_panelGeneration;
    const QRect blur = mainShadowView->rect();
    QWidget* panelView = panel->view();
    // The start position is just below the blur: with a height of 768 the panel begins at y 768,
    // and the animation brings it up to 0.
    ViewAnimation::setFrame(panelView, MainLayout_ipad::centred(blur, panelView->width(), blur.height()));
    panel->showViewIn(mainShadowView);
    // The blur follows the content during the animation only; the completion makes it still again.
    mainShadowView->setDynamic(true);
    // The completion may run after this screen is gone, so it checks a guarded pointer instead of
    // using this.
    QPointer<MainViewController_ipad> self(this);
    ViewAnimation::animate(
        pushDuration,
        [this, panelView] {
            ViewAnimation::setAlpha(mainShadowView, 1);
            ViewAnimation::setOrigin(panelView, QPoint(panelView->x(), 0));
        },
        [self](bool) {
            if (self)
                self->mainShadowView->setDynamic(false);
        });
}

void MainViewController_ipad::mainControlPop()
{
    QPointer<platform::ViewController> panel = m_centrePanel;
    if (!panel)
        return;
    // If the panel was push 4 and another push makes the counter 5 before the animation ends, the
    // completion sees the difference and leaves m_centrePanel to the new panel.
    const quint64 generation = m_panelGeneration;
    QWidget* panelView = panel->view();
    QPointer<MainViewController_ipad> self(this);
    ViewAnimation::animate(
        popDuration,
        [this, panelView] {
            ViewAnimation::setAlpha(mainShadowView, 0);
            const QRect blur = mainShadowView->rect();
            // The reverse of the push: the panel slides down by the blur's height until it is out
            // of view.
            ViewAnimation::setFrame(panelView, MainLayout_ipad::centred(blur, panelView->width(), blur.height()));
        },
        [self, panel, generation](bool) {
            // A panel pushed meanwhile stays.
            if (!self || !panel || self->m_panelGeneration != generation)
                return;
            panel->removeViewFromSuperview();
            self->m_centrePanel = nullptr;
        });
}

void MainViewController_ipad::DoSettingBtn()
{
    // Without a settings factory the stack is null, and mainControlPush ignores it.
    mainControlPush(settingNaviContor());
}

void MainViewController_ipad::syncData()
{
    if (!settingNaviContor())
        return;
    mainControlPush(settingNaviContor());
    // settingContor() needs no check of its own, because the stack tested above is made only
    // around an existing settings screen.
    settingContor()->pushSyncView();
}

void MainViewController_ipad::doChangeLetfStly(bool isCategory)
{
    // Asking for the list already shown changes nothing, which spares its view from being removed
    // and added again.
    if (isCategory == m_showsCategories)
        return;
    m_showsCategories = isCategory;
    // The categories are shown through their navigation stack, the favourites directly by their
    // controller, so the two are handled through their common base type.
    platform::ViewController* shown = isCategory ? static_cast<platform::ViewController*>(categorgNaviContor())
                                                 : static_cast<platform::ViewController*>(favouritContor());
    platform::ViewController* hidden = isCategory ? static_cast<platform::ViewController*>(favouritContor())
                                                  : static_cast<platform::ViewController*>(categorgNaviContor());
    hidden->removeViewFromSuperview();
    shown->view()->setGeometry(QRect(QPoint(0, 0), leftView->size()));
    shown->showViewIn(leftView);
    shown->view()->lower();
}

void MainViewController_ipad::popWebView()
{
    popWebView2(nullptr);
}

void MainViewController_ipad::popWebView2(const std::shared_ptr<Logitem>& item)
{
    // The first opening creates the browser here; without a factory nothing is shown and no event
    // is logged.
    BrowserScreen_ipad* browser = webBrowViewContor();
    if (!browser)
        return;
    platform::Analytics::logEvent(QStringLiteral("6_BRO_VIEW"));
    browser->setCurrent_logitem(item);
    browser->initWeb();
    // initData leaves the holder transparent, so it must be made visible before it slides in.
    ViewAnimation::setAlpha(webView, 1);
    // One refresh before the blur fades in, taken while appView has not yet been shrunk by the
    // animation below.
    mainShadowView->updateBlur();
    ViewAnimation::animate(browserDuration, [this] {
        // At x 0 the holder counts as open for later layouts. Once its geometry covers the screen,
        // the event filter hides the content and the blur.
        ViewAnimation::setOrigin(webView, QPoint(0, 0));
        ViewAnimation::setAlpha(mainShadowView, kBrowserBlur);
        ViewAnimation::setScale(appView, kBrowserScale);
    });
}

void MainViewController_ipad::persentLiteController(int order)
{
    Lite_ShowViewController_ipad* tour = lite_ShowController();
    // The tour object is reused, so the order is set before each presentation; the tour reads it
    // when it builds its pages on appearing.
    tour->setOrder(order);
    presentViewController(tour, true);
}

// A new popover takes the place of the one shown; setting none only drops
// the reference, as the caller has dismissed it.
void MainViewController_ipad::setPopoverController(platform::Popover* popover)
{
    // Setting the popover that is already held does not dismiss it.
    if (popover && m_popoverController && m_popoverController != popover && m_popoverController->isPopoverVisible())
        m_popoverController->dismissPopoverAnimated(true);
    m_popoverController = popover;
}

void MainViewController_ipad::popoverControllerDidDismissPopover(platform::Popover* popover)
{
    // A late report from a popover that has already been replaced must not clear the reference to
    // the new one.
    if (popover == m_popoverController)
        m_popoverController = nullptr;
}
