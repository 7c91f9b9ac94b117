/*
 * Runs the phone's main screen as two layers: the content with its bottom bar, and a container
 * parked beyond the right edge that slides over it. A tap goes through doSelectAction to
 * doSelectIndex, which swaps the stack in controllView or starts an action. slideOpen and
 * slideClose move the container, and doPushOrPopBrowser reads its position to choose between them.
 * m_selectIndex remembers the stack shown, so that closing the container refreshes the right list.
 * Child screens are held in QPointers and made by their getters, so a getter call may create a
 * screen.
 */
#include "browse/root/RootViewController.h"
#include "shared/ViewSnapshot.h"

#include "shared/BrowserScreen.h"
#include "browse/root/Lite_ShowViewController_iphone.h"
#include "browse/root/NeighbourScreens.h"
#include "browse/root/RootTabBarView.h"
#include "browse/AllLogCell.h"
#include "browse/CateShowItemController.h"
#include "browse/FavouriteController.h"
#include "browse/LogShowControllerBase.h"
#include "browse/BrowseContext.h"
#include "core/AppCore.h"
#include "platform/app/Analytics.h"
#include "platform/app/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

using platform::ViewAnimation;

namespace {

constexpr double kSpinStepDuration = 0.3;
constexpr float kSpinStep = 10;
// The bounce uses this twice, growing and shrinking, 0.4 seconds in all.
constexpr double kBounceHalfDuration = 0.2;
constexpr double kBounceScale = 1.2;
constexpr double kLateAddDelay = 0.3;
constexpr qreal kSlideScale = 0.95;

} // namespace

RootViewController::RootViewController(BrowseContext& browse, QObject* parent)
    : platform::ViewController(parent)
    , m_browse(browse)
{
}

RootViewController::~RootViewController() = default;

// Falls back to the height from phoneSize while there is no current window, so that loadView still
// gets a size.
int RootViewController::screenHeight() const
{
    const platform::Window* window = platform::Window::current();
    return window ? window->pointSize().height() : platform::Window::phoneSize(false).height();
}

void RootViewController::loadView()
{
    const QSize screen(platform::Window::phoneSize(false).width(), screenHeight());
    auto* root = platform::Color::filledView(nullptr, platform::Color::black());
    root->resize(screen);

    // Siblings stack in the order they are made: content, shadow, container. The shadow therefore
    // dims the content but not the container.
    cuscontentView = platform::Color::filledView(root, platform::Color::grey(28));
    cuscontentView->setGeometry(QRect(QPoint(0, 0), screen));
    controllView = new QWidget(cuscontentView);
    controllView->setGeometry(0, 0, screen.width(), screen.height() - RootTabBarView::barHeight);
    tabarView = new RootTabBarView(cuscontentView);
    tabarView->setGeometry(0, screen.height() - RootTabBarView::barHeight, screen.width(), RootTabBarView::barHeight);
    favouriteBtn = tabarView->favouriteBtn;
    categoryBtn = tabarView->categoryBtn;
    addBtn = tabarView->addBtn;
    settingBtn = tabarView->settingBtn;
    browserBtn = tabarView->browserBtn;
    addImagV = tabarView->addImagV;
    for (platform::Button* button : tabarView->buttons())
        connect(button, &platform::Button::clicked, this, [this, button] { doSelectAction(button); });
    // A press is signalled before its click, so clickDownAdd has cleared m_isFinish by the time
    // the click reaches addItem.
    connect(addBtn, &platform::Button::pressed, this, &RootViewController::clickDownAdd);

    navBackShadow = platform::Color::filledView(root, platform::Color::black(0.6));
    navBackShadow->setGeometry(QRect(QPoint(0, 0), screen));
    navBackView = platform::Color::filledView(root, platform::Color::grey(28));
    navBackView->setGeometry(QRect(QPoint(screen.width(), 0), screen));
    setView(root);
}

void RootViewController::viewDidLoad()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // Has to come before initData, which parks the container at view()->width().
    view()->setGeometry(0, 0, platform::Window::phoneSize(false).width(), screenHeight());
    initData();
    startAnimation();
}

void RootViewController::viewWillAppear(bool)
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

// Returns the screen to its resting state: container closed, bottom bar shown, categories
// selected.
void RootViewController::initData()
{
    ViewAnimation::setScale(cuscontentView, 1.0);
    ViewAnimation::setOrigin(cuscontentView, QPoint(0, 0));
    ViewAnimation::setOrigin(navBackShadow, QPoint(0, 0));
    ViewAnimation::setAlpha(navBackShadow, 0);
    ViewAnimation::setOrigin(navBackView, QPoint(view()->width(), 0));
    setControllViewFrame_isFull(false);
    // Tests the member rather than calling browserNaviContor(), which would make the browser
    // merely to size it.
    if (m_browserNaviContor)
        m_browserNaviContor->view()->setGeometry(QRect(QPoint(0, 0), navBackView->size()));
    m_selectIndex = 1;
    // Called directly because doSelectAction ignores a tag equal to m_selectIndex and would show
    // no stack here.
    doSelectIndex(1);
}

// A null first gives an empty stack. The stack becomes a child of this controller. As controllView
// lies at (0, 0) of its parent, its geometry also serves as the rectangle that fills it.
platform::NavigationController* RootViewController::makeStack(platform::ViewController* first)
{
    auto* stack = new platform::NavigationController(first, this);
    if (first)
        first->view()->setGeometry(controllView->geometry());
    stack->view()->setGeometry(controllView->geometry());
    return stack;
}

FavouriteController* RootViewController::favoutContor()
{
    if (!m_favoutContor)
        m_favoutContor = new FavouriteController(m_browse, this);
    return m_favoutContor;
}

platform::NavigationController* RootViewController::favoutNaviContor()
{
    if (!m_favoutNaviContor)
        m_favoutNaviContor = makeStack(favoutContor());
    return m_favoutNaviContor;
}

CateShowItemController* RootViewController::cateshowContor()
{
    if (!m_cateshowContor) {
        m_cateshowContor = new CateShowItemController(m_browse, this);
        // Connected only when the overview is made, so one request presents one sync screen
        // however often the getter runs.
        connect(m_cateshowContor, &CateShowItemController::syncScreenRequested, this,
                &RootViewController::presentSyncScreen);
    }
    return m_cateshowContor;
}

void RootViewController::presentSyncScreen()
{
    if (!m_browse.neighbours.sdropboxController)
        return;
    // Made anew for each request and not kept, unlike the tab stacks.
    presentViewController(new platform::NavigationController(m_browse.neighbours.sdropboxController()), true);
}

platform::NavigationController* RootViewController::cateshowNaviContor()
{
    if (!m_cateshowNaviContor)
        m_cateshowNaviContor = makeStack(cateshowContor());
    return m_cateshowNaviContor;
}

// The maker is asked only while there is no stack. If it is missing or returns null, the empty
// stack is kept, so a maker set later has no effect on it.
platform::NavigationController* RootViewController::settingNaviContor()
{
    if (!m_settingNaviContor) {
        platform::ViewController* settings =
            m_browse.neighbours.settingViewController ? m_browse.neighbours.settingViewController() : nullptr;
        m_settingNaviContor = makeStack(settings);
    }
    return m_settingNaviContor;
}

// Until a browser exists, each call asks the maker again. A browser that arrives without a parent
// becomes a child of this controller; one that has a parent keeps it.
BrowserScreen* RootViewController::browserController()
{
    if (!m_browserController && m_browse.neighbours.browserViewController) {
        m_browserController = m_browse.neighbours.browserViewController();
        if (m_browserController && !m_browserController->parent())
            m_browserController->setParent(this);
    }
    return m_browserController;
}

BrowserScreen* RootViewController::madeBrowserController() const
{
    return m_browserController;
}

platform::NavigationController* RootViewController::browserNaviContor()
{
    if (!m_browserNaviContor && browserController()) {
        m_browserNaviContor = new platform::NavigationController(browserController(), this);
        m_browserNaviContor->showViewIn(navBackView);
        m_browserNaviContor->view()->setGeometry(QRect(QPoint(0, 0), navBackView->size()));
    }
    return m_browserNaviContor;
}

// The selector stack is kept, so the next "+" presents the same one again.
platform::NavigationController* RootViewController::addCateNaviContor()
{
    if (!m_addCateNaviContor && m_browse.neighbours.selCategyController)
        m_addCateNaviContor = new platform::NavigationController(m_browse.neighbours.selCategyController(), this);
    return m_addCateNaviContor;
}

void RootViewController::doSelectAction(platform::Button* sender)
{
    const int tag = sender->tag();
    // "+" and the tour are actions, not stacks: they work on every tap and leave m_selectIndex
    // alone. A tap on the tab already shown does nothing.
    if (tag == 2 || tag == 4) {
        doSelectIndex(tag);
        return;
    }
    if (tag != 0 && tag != 1 && tag != 3)
        return;
    if (tag == m_selectIndex)
        return;
    m_selectIndex = tag;
    doSelectIndex(tag);
}

// Does not write m_selectIndex; doSelectAction and initData set it beforehand. For a tab, both
// other stacks are taken out without asking which was shown, and the getters make whatever stack
// does not exist yet.
void RootViewController::doSelectIndex(qint64 index)
{
    btnSelect(index);
    switch (index) {
    case 0:
        cateshowNaviContor()->removeViewFromSuperview();
        settingNaviContor()->removeViewFromSuperview();
        favoutNaviContor()->showViewIn(controllView);
        break;
    case 1:
        favoutNaviContor()->removeViewFromSuperview();
        settingNaviContor()->removeViewFromSuperview();
        cateshowNaviContor()->showViewIn(controllView);
        break;
    case 3:
        favoutNaviContor()->removeViewFromSuperview();
        cateshowNaviContor()->removeViewFromSuperview();
        settingNaviContor()->showViewIn(controllView);
        break;
    case 2:
        addItem();
        break;
    case 4:
        openTour();
        break;
    default:
        break;
    }
}

void RootViewController::btnSelect(qint64 index)
{
    // For "+" and the tour the highlight stays on the tab whose stack is still shown.
    if (index != 0 && index != 1 && index != 3)
        return;
    favouriteBtn->setSelected(index == 0);
    categoryBtn->setSelected(index == 1);
    settingBtn->setSelected(index == 3);
}

// Each finished step raises the angle and starts the next, so the targets run 0, 10, 20 and so on.
// The chain ends once the QPointer shows that the controller is gone.
void RootViewController::startAnimation()
{
    QPointer<RootViewController> self(this);
    ViewAnimation::animate(
        kSpinStepDuration, [this] { ViewAnimation::setRotation(addImagV, m_iphoneAngle); },
        [self](bool) {
            if (!self)
                return;
            self->m_iphoneAngle += kSpinStep;
            self->startAnimation();
        },
        ViewAnimation::Curve::Linear);
}

// Scales the picture to 1.2 and back; the second half starts from the completion of the first.
// m_isFinish turns true only after both halves, and addItem reads it.
void RootViewController::clickDownAdd()
{
    m_isFinish = false;
    QPointer<RootViewController> self(this);
    ViewAnimation::animate(
        kBounceHalfDuration, [this] { ViewAnimation::setScale(addImagV, kBounceScale); },
        [self](bool) {
            if (!self)
                return;
            ViewAnimation::animate(
                kBounceHalfDuration, [self] { ViewAnimation::setScale(self->addImagV, 1.0); },
                [self](bool) {
                    if (self)
                        self->m_isFinish = true;
                },
                ViewAnimation::Curve::Linear);
        },
        ViewAnimation::Curve::Linear);
}

// A quick tap finds the bounce still running: released after 0.1 seconds, the selector opens at
// about 0.4, when the bounce ends. After a press longer than the bounce it opens at once.
void RootViewController::addItem()
{
    if (m_isFinish)
        hh();
    else
        platform::Timer::performAfterDelay(kLateAddDelay, this, [this] { hh(); });
}

void RootViewController::hh()
{
    platform::NavigationController* selector = addCateNaviContor();
    if (!selector)
        return;
    // The picture is taken before the selector is presented, while this screen is still the one in
    // front.
    m_browse.screens.snapshot.setM_cropViewImage(ViewSnapshot::m_imageWithView(view()));
    presentViewController(selector, true);
}

// Full height ignores the bar: a screen 568 high gives 568 when full and 568 - 49 = 519 otherwise.
// All three stacks are resized, hidden ones too, so that a later tab switch shows them at the
// right height. The size changes at once; only the bar's fade is animated.
void RootViewController::setControllViewFrame_isFull(bool full)
{
    int height = screenHeight();
    if (!full)
        height -= tabarView->height();
    controllView->setGeometry(0, 0, controllView->width(), height);
    for (platform::NavigationController* stack : {favoutNaviContor(), cateshowNaviContor(), settingNaviContor()})
        stack->view()->setGeometry(controllView->geometry());
    ViewAnimation::animate(fullHeightDuration, [this, full] { ViewAnimation::setAlpha(tabarView, full ? 0 : 1); });
}

// Any stly other than 0 and 1 moves nothing and leaves the container as it is.
void RootViewController::slidBrowserOrBack_logitem_stly(const std::shared_ptr<Logitem>& item, qint64 stly)
{
    if (stly == 1) {
        // A browser opened from an item comes above the tour of an earlier opening.
        if (platform::NavigationController* browser = browserNaviContor())
            browser->view()->raise();
        slideOpen(item);
    } else if (stly == 0) {
        slideClose();
    } else {
        ViewAnimation::animate(slideDuration, {});
    }
}

// Opening the tour also comes through here, with a null item, so the browser is made and loaded
// then as well. The browser gets its item before initWeb.
void RootViewController::slideOpen(const std::shared_ptr<Logitem>& item)
{
    platform::Analytics::logEvent(QStringLiteral("6_BRO_VIEW"));
    if (BrowserScreen* browser = browserController()) {
        browser->setCurrent_logitem(item);
        browser->initWeb();
    }
    ViewAnimation::animate(slideDuration, [this] {
        ViewAnimation::setScale(cuscontentView, kSlideScale);
        ViewAnimation::setAlpha(navBackShadow, 1);
        ViewAnimation::setOrigin(navBackView, QPoint(0, 0));
    });
}

void RootViewController::slideClose()
{
    // The flag is used up by one close: the first keeps the full height, the next brings the
    // bottom bar back unless the flag was set again.
    if (m_isNeedFull)
        m_isNeedFull = false;
    else
        setControllViewFrame_isFull(false);
    refreshVisibleList();
    ViewAnimation::animate(slideDuration, [this] {
        ViewAnimation::setScale(cuscontentView, 1.0);
        ViewAnimation::setAlpha(navBackShadow, 0);
        ViewAnimation::setOrigin(navBackView, QPoint(view()->width(), 0));
    });
}

// With categories selected, an open item list is refreshed in place of the overview. The settings
// stack has nothing to refresh.
void RootViewController::refreshVisibleList()
{
    if (m_selectIndex == 0) {
        favoutContor()->initData();
    } else if (m_selectIndex == 1) {
        if (auto* list = cateshowContor()->m_logShowContor())
            list->initData();
        else
            cateshowContor()->initData();
    }
}

void RootViewController::doPushOrPopBrowser()
{
    // At x = 0 the container covers the screen; anywhere else it counts as closed. On a screen 320
    // wide it is parked at 320, so the call opens it.
    if (ViewAnimation::frame(navBackView).x() != 0)
        slideOpen(nullptr);
    else
        slideClose();
}

void RootViewController::openTour()
{
    // Each opening starts a new tour. The earlier stack is taken out of the container at once, but
    // its deletion waits for the event loop, so code of it still running can finish.
    if (m_liteViewNaviContor) {
        m_liteViewNaviContor->removeViewFromSuperview();
        m_liteViewNaviContor->deleteLater();
    }
    m_liteViewController = new Lite_ShowViewController_iphone(m_browse.screens.core.defaults());
    m_liteViewNaviContor = new platform::NavigationController(m_liteViewController, this);
    m_liteViewNaviContor->view()->setGeometry(QRect(QPoint(0, 0), navBackView->size()));
    m_liteViewNaviContor->showViewIn(navBackView);
    // While the container is open, the tour's request finds it at x = 0 and so closes it.
    connect(m_liteViewController, &Lite_ShowViewController_iphone::slideOutRequested, this,
            &RootViewController::doPushOrPopBrowser);
    m_liteViewController->initData(0);
    m_liteViewController->setIsSliderView(1);
    // Comes last, so that the tour is in place and filled before the container slides in.
    doPushOrPopBrowser();
}
