#include "categories/SelectIconViewController.h"

#include "shared/ViewSnapshot.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"

namespace {
constexpr qreal kBlurRadius = 20;
}

SelectIconViewController::SelectIconViewController(const ScreenContext& screens, QObject* parent)
    : SelectIconScreen(screens, false, parent)
{
}

void SelectIconViewController::layoutViews(QWidget* view)
{
    const platform::Image snapshot = m_screens.snapshot.m_cropViewImage();
    auto* picture = new platform::ImageView(view);
    picture->setObjectName(QStringLiteral("backgroundImageV"));
    picture->setContentMode(platform::ImageView::ContentMode::ScaleToFill);
    if (!snapshot.isNull())
        picture->setImage(QPixmap::fromImage(platform::BlurView::blurred(snapshot.pixmap().toImage(), kBlurRadius)));
    m_background = picture;
}

void SelectIconViewController::viewDidLoad()
{
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancel(); }));
    SelectIconScreen::viewDidLoad();
}

void SelectIconViewController::viewDidLayoutSubviews()
{
    if (m_background)
        m_background->setGeometry(view()->rect());
    SelectIconScreen::viewDidLayoutSubviews();
}
