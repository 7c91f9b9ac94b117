/*
 * Runs the picture tour on the tablet, sized from the main screen's orientation rather than from a
 * size of its own. Appearing and rotating both end in initData, which sizes the view and scroll
 * view, rebuilds the pages and then places the controls. Closing dismisses the tour and rewinds
 * it, so that the same object can be presented again.
 */
#include "browse/root/Lite_ShowViewController_ipad.h"

#include "browse/root/LiteShowPages.h"
#include "browse/root/MainLayout_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "platform/app/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"

Lite_ShowViewController_ipad::Lite_ShowViewController_ipad(const platform::UserDefaults& defaults,
                                                           MainViewController_ipad* mainView)
    : Lite_ShowViewController(defaults, mainView)
    , m_mainView(mainView)
{
}

void Lite_ShowViewController_ipad::viewDidLoad()
{
    pageControl->resize(pageControl->sizeHint());
    connect(closeBtn, &platform::Button::clicked, this, &Lite_ShowViewController_ipad::cancel);
    connect(storeBtn, &platform::Button::clicked, this, &Lite_ShowViewController_ipad::doUpdate);
}

void Lite_ShowViewController_ipad::viewWillAppear(bool)
{
    initData(m_mainView->isHorizontal());
}

int Lite_ShowViewController_ipad::supportedInterfaceOrientations()
{
    return platform::InterfaceOrientationMaskAll;
}

void Lite_ShowViewController_ipad::willAnimateRotationToInterfaceOrientation(int orientation, double)
{
    // The main screen takes the new orientation first, so that the layout below is read from it
    // after the change and not before.
    m_mainView->adjustView(orientation);
    initData(m_mainView->isHorizontal());
}

void Lite_ShowViewController_ipad::initData(bool landscape)
{
    const QRect screen = MainLayout_ipad::forOrientation(landscape).fullScreen();
    view()->resize(screen.size());
    // This has to come before buildPages, which lays the pictures out at the scroll view's size.
    scrollView->setGeometry(screen);
    buildPages(LiteShowPages::pageArray(LiteShowPages::tabletScreen(landscape), m_order));
    // Centred, with its top 80 points above the bottom edge: y 688 in landscape, 944 in portrait.
    pageControl->move((scrollView->width() - pageControl->width()) / 2, scrollView->height() - 80);
    layoutControls();
}

void Lite_ShowViewController_ipad::cancel()
{
    dismissViewController(true);
    platform::Timer::performAfterDelay(0, this, [this] { aa(); });
}

void Lite_ShowViewController_ipad::aa()
{
    // With three pictures on a 1024-point screen the content is 3072 wide.
    scrollView->setContentSize(QSize(LiteShowPages::pageCount * scrollView->width(), scrollView->height()));
    pageControl->setCurrentPage(0);
    scrollView->setContentOffset(QPoint(0, 0), false);
}

void Lite_ShowViewController_ipad::doUpdate()
{
    openStorePage();
}

double Lite_ShowViewController_ipad::pageWidth()
{
    return view()->width();
}
