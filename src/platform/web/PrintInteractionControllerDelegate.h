#pragma once

namespace platform {

class PrintInteractionController;

// Told when a print panel goes away, whether it printed or not.
class PrintInteractionControllerDelegate
{
public:
    virtual ~PrintInteractionControllerDelegate() = default;

    virtual void printInteractionControllerDidDismissPrinterOptions(PrintInteractionController* controller);
};

} // namespace platform
