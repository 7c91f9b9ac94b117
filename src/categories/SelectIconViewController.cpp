#include "categories/SelectIconViewController.h"

#include "shared/Theme.h"
#include "shared/ViewSnapshot.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"

SelectIconViewController::SelectIconViewController(const ScreenContext& screens, QObject* parent)
    : SelectIconScreen(screens, false, parent)
{
}

void SelectIconViewController::layoutViews(QWidget* view)
{
    auto* picture = new platform::ImageView(m_screens.snapshot.m_cropViewImage(), view);
    picture->setObjectName(QStringLiteral("backgroundImageV"));
    auto* blur = new platform::BlurView(view);
    blur->setUnderlyingView(picture);
    blur->setBlurRadius(20);
    blur->setTintColor(m_screens.theme.appBgColor());
    m_background = blur;
}

void SelectIconViewController::viewDidLoad()
{
    setTitle(QStringLiteral("Icon"));
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancel(); }));
    SelectIconScreen::viewDidLoad();
}

void SelectIconViewController::viewDidLayoutSubviews()
{
    if (m_background) {
        m_background->setGeometry(view()->rect());
        if (auto* picture = view()->findChild<QWidget*>(QStringLiteral("backgroundImageV")))
            picture->setGeometry(view()->rect());
    }
    SelectIconScreen::viewDidLayoutSubviews();
}
