#pragma once

#include "platform/ui/BlurView.h"

class CustomDatePicker;

namespace platform {
class Button;
}

// The date panel of date fields: the looping date picker and Done.
class DatePanel : public platform::BlurView
{
    Q_OBJECT

public:
    explicit DatePanel(QWidget* parent = nullptr);

    CustomDatePicker* cusDatePicker() const { return m_picker; }
    platform::Button* doneBtn() const { return m_doneBtn; }

signals:
    void done();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CustomDatePicker* m_picker;
    platform::Button* m_doneBtn;
};
