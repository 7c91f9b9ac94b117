#pragma once

namespace platform {

class ActionSheet;

// What an action sheet tells its delegate: the button the user tapped, then
// that it will and did go (with the index it went with, also when code
// dismissed it).
class ActionSheetDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;

    virtual void actionSheet_clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex);
    virtual void actionSheet_willDismissWithButtonIndex(ActionSheet* actionSheet, int buttonIndex);
    virtual void actionSheet_didDismissWithButtonIndex(ActionSheet* actionSheet, int buttonIndex);
};

} // namespace platform
