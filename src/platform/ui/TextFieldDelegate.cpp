/*
 * Lets editing go ahead by default: the questions are answered true and the notices do nothing, so
 * a subclass overrides just the calls where it wants something else.
 */
#include "platform/ui/TextFieldDelegate.h"

namespace platform {

bool TextFieldDelegate::textFieldShouldBeginEditing(TextField*)
{
    return true;
}

void TextFieldDelegate::textFieldDidBeginEditing(TextField*)
{
}

void TextFieldDelegate::textFieldDidEndEditing(TextField*)
{
}

bool TextFieldDelegate::textField_shouldChangeCharactersInRange_replacementString(TextField*, TextRange,
                                                                                  const QString&)
{
    return true;
}

bool TextFieldDelegate::textFieldShouldReturn(TextField*)
{
    return true;
}

} // namespace platform
