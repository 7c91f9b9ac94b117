/*
 * Gives the alert's delegate calls empty bodies, so a delegate overrides only what it needs.
 */
#include "platform/ui/AlertViewDelegate.h"

namespace platform {

void AlertViewDelegate::alertView_clickedButtonAtIndex(AlertView*, int)
{
}

void AlertViewDelegate::alertView_willDismissWithButtonIndex(AlertView*, int)
{
}

void AlertViewDelegate::alertView_didDismissWithButtonIndex(AlertView*, int)
{
}

} // namespace platform
