/*
 * Gives the inherited more-apps list a tablet title bar whose back control pops the page, or does
 * nothing when no navigation controller holds it.
 */
#include "settings/MoreAppController_ipad.h"

#include "shared/TabletTitleBar.h"
#include "platform/ui/NavigationController.h"

MoreAppController_ipad::MoreAppController_ipad(const SettingContext& context, QObject* parent)
    : MoreAppController(context, parent)
{
}

void MoreAppController_ipad::back()
{
    if (navigationController())
        navigationController()->popViewController(true);
}

QWidget* MoreAppController_ipad::makeHeader()
{
    return TabletTitleBar::make(QStringLiteral("More Apps"), [this] { back(); });
}
