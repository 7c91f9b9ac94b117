#pragma once

#include "platform/ui/ViewController.h"

// What the tablet main screen asks of the new-item category selector it
// shows as a centre panel. The categories subsystem's tablet screen implements it.
class SelCategyScreen_ipad : public platform::ViewController
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    // Lays out again the category editor it has open, if any.
    virtual void flashFram() = 0;
};
