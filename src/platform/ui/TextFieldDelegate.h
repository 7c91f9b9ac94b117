#pragma once

#include <QString>

namespace platform {

class TextField;

// A stretch of text: where it starts and how many characters it covers.
struct TextRange
{
    int location = 0;
    int length = 0;

    bool operator==(const TextRange&) const = default;
};

// What a text field asks and tells while the user edits it.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(TextField* textField);
    virtual void textFieldDidBeginEditing(TextField* textField);
    virtual void textFieldDidEndEditing(TextField* textField);
    // Asked before each edit the user makes, with the field still showing
    // the old text; answering false drops the edit.
    virtual bool textField_shouldChangeCharactersInRange_replacementString(TextField* textField, TextRange range,
                                                                          const QString& replacement);
    virtual bool textFieldShouldReturn(TextField* textField);
};

} // namespace platform
