#include "categories/SelectIconViewController_ipad.h"

#include "categories/TabletBackdrop.h"
#include "shared/Theme.h"

SelectIconViewController_ipad::SelectIconViewController_ipad(const ScreenContext& screens, QObject* parent)
    : SelectIconScreen(screens, true, parent)
{
}

void SelectIconViewController_ipad::layoutViews(QWidget*)
{
}

void SelectIconViewController_ipad::viewWillAppear(bool animated)
{
    SelectIconScreen::viewWillAppear(animated);
    TabletBackdrop::paint(view(), m_screens.theme.appBgColor());
}

void SelectIconViewController_ipad::viewDidAppear(bool animated)
{
    SelectIconScreen::viewDidAppear(animated);
    TabletBackdrop::paint(view(), Qt::transparent);
}
