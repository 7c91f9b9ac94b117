/*
 * Gives the dismissal call an empty default, so delegates need not override it.
 */
#include "platform/web/PrintInteractionControllerDelegate.h"

namespace platform {

void PrintInteractionControllerDelegate::printInteractionControllerDidDismissPrinterOptions(
    PrintInteractionController*)
{
}

} // namespace platform
