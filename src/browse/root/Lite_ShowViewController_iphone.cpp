/*
 * Runs the picture tour on the phone at a fixed width, with only the height taken from the window.
 * viewDidLoad sets the frames, connects the controls and builds the pages in the default order;
 * initData can be called again for another order. Taps on the close and store buttons pass through
 * doUpdate, and cancel leaves by the route that the opening mode names.
 */
#include "browse/root/Lite_ShowViewController_iphone.h"

#include "browse/root/LiteShowPages.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

namespace {

// The page control's place in a short screen; tall screens move it down.
const QRect kPageControlFrame(110, 392, 100, 37);

int mainScreenHeight()
{
    // Without a current window the layout still needs a height, so it falls back to the same phone
    // size that gives the width.
    const platform::Window* window = platform::Window::current();
    return window ? window->pointSize().height() : platform::Window::phoneSize(false).height();
}

} // namespace

Lite_ShowViewController_iphone::Lite_ShowViewController_iphone(const platform::UserDefaults& defaults, QObject* parent)
    : Lite_ShowViewController(defaults, parent)
{
}

void Lite_ShowViewController_iphone::viewDidLoad()
{
    hideNavigationBar();
    const int height = mainScreenHeight();
    view()->resize(platform::Window::phoneSize(false).width(), height);
    scrollView->setGeometry(view()->rect());
    pageControl->setGeometry(kPageControlFrame);
    // Heights up to 500 keep y 392; a 568-point screen puts the control at y 488. Its x stays at
    // 110.
    if (height > 500)
        pageControl->move(pageControl->x(), height - 80);
    layoutControls();

    connect(closeBtn, &platform::Button::clicked, this, [this] { doUpdate(closeBtn); });
    connect(storeBtn, &platform::Button::clicked, this, [this] { doUpdate(storeBtn); });
    connect(pageControl, &platform::PageControl::valueChanged, this, &Lite_ShowViewController_iphone::onPangeChange);
    initData(0);
}

void Lite_ShowViewController_iphone::viewWillAppear(bool)
{
    hideNavigationBar();
}

void Lite_ShowViewController_iphone::hideNavigationBar()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void Lite_ShowViewController_iphone::initData(int startOrder)
{
    view(); // the pages go into the loaded scroll view
    hideNavigationBar();
    buildPages(LiteShowPages::pageArray(LiteShowPages::phoneScreen(mainScreenHeight()), startOrder));
}

void Lite_ShowViewController_iphone::cancel()
{
    // Mode 1 only signals and leaves the closing to the receiver. Any mode other than 1 or 2 needs
    // a navigation controller; without one the call does nothing.
    if (m_isSliderView == 1) {
        emit slideOutRequested();
    } else if (m_isSliderView == 2) {
        dismissViewController(true);
    } else if (platform::NavigationController* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void Lite_ShowViewController_iphone::doUpdate(platform::Button* sender)
{
    // The tag decides, not which button was connected; any tag other than 0 or 1 is ignored.
    if (sender->tag() == 0)
        cancel();
    else if (sender->tag() == 1)
        openStorePage();
}

void Lite_ShowViewController_iphone::onPangeChange()
{
    const int w = scrollView->width();
    // Page 2 at a width of 320 gives a rectangle starting at x 640.
    scrollView->scrollRectToVisible(QRect(pageControl->currentPage() * w, 0, w, scrollView->height()), true);
}

void Lite_ShowViewController_iphone::backDo()
{
    scrollView->setContentSize(QSize(LiteShowPages::pageCount * scrollView->width(), scrollView->height()));
    // Set before the call below, which reads its target page from the control.
    pageControl->setCurrentPage(0);
    onPangeChange();
}

double Lite_ShowViewController_iphone::pageWidth()
{
    return scrollView->width();
}
