/*
 * Puts a blurred picture behind the icon grid and a "Cancel" button in the navigation bar. The
 * base class calls layoutViews while it loads the view, which creates the picture and the blur
 * over it; placeBackground then sizes both alike, on each layout and again before the view
 * appears.
 */
#include "categories/SelectIconViewController.h"

#include "shared/ViewSnapshot.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

SelectIconViewController::SelectIconViewController(const ScreenContext& screens, QObject* parent)
    : SelectIconScreen(screens, false, parent)
{
}

void SelectIconViewController::layoutViews(QWidget* view)
{
    auto* picture = new platform::ImageView(view);
    picture->setObjectName(QStringLiteral("m_BlurImagV"));
    picture->setContentMode(platform::ImageView::ContentMode::ScaleToFill);
    picture->setImage(m_screens.snapshot.m_cropViewImage());
    m_blurImagV = picture;
    // Made after the picture and so stacked above it, with the picture as the view it blurs.
    m_blurView = new platform::BlurView(view);
    m_blurView->setUnderlyingView(picture);
}

void SelectIconViewController::viewDidLoad()
{
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancel(); }));
    SelectIconScreen::viewDidLoad();
}

void SelectIconViewController::viewWillAppear(bool animated)
{
    placeBackground();
    SelectIconScreen::viewWillAppear(animated);
}

void SelectIconViewController::viewDidLayoutSubviews()
{
    placeBackground();
    SelectIconScreen::viewDidLayoutSubviews();
}

// The editor's picture is of its whole stack, bar included: it lies where
// the stack is, so what it shows stays where the editor showed it, blurred.
void SelectIconViewController::placeBackground()
{
    // Layout can run before layoutViews has made the two views.
    if (!m_blurImagV)
        return;
    QRect frame = view()->rect();
    platform::NavigationController* navigation = navigationController();
    // mapFrom gives the stack's corner in this view's coordinates. If this view sits 64 below the
    // top of the stack, the frame starts at (0, -64) and has the stack's full size. Outside a
    // stack the view's own rectangle is used.
    if (navigation && navigation->view()->isAncestorOf(view()))
        frame = QRect(view()->mapFrom(navigation->view(), QPoint(0, 0)), navigation->view()->size());
    m_blurImagV->setGeometry(frame);
    m_blurView->setGeometry(frame);
}
