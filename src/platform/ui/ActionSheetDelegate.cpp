/*
 * Gives the sheet's delegate calls empty bodies, so that a delegate overrides only those it needs.
 */
#include "platform/ui/ActionSheetDelegate.h"

namespace platform {

void ActionSheetDelegate::actionSheet_clickedButtonAtIndex(ActionSheet*, int)
{
}

void ActionSheetDelegate::actionSheet_willDismissWithButtonIndex(ActionSheet*, int)
{
}

void ActionSheetDelegate::actionSheet_didDismissWithButtonIndex(ActionSheet*, int)
{
}

} // namespace platform
