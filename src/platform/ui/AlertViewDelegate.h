#pragma once

namespace platform {

class AlertView;

// What an alert tells its delegate: the button the user tapped, then that it
// will and did go (with the index it went with, also when code dismissed it).
class AlertViewDelegate
{
public:
    virtual ~AlertViewDelegate() = default;

    virtual void alertView_clickedButtonAtIndex(AlertView* alertView, int buttonIndex);
    virtual void alertView_willDismissWithButtonIndex(AlertView* alertView, int buttonIndex);
    virtual void alertView_didDismissWithButtonIndex(AlertView* alertView, int buttonIndex);
};

} // namespace platform
