#pragma once

#include "platform/ui/ButtonPrompt.h"

#include <QPointer>

namespace platform {
class ButtonPrompt;
}

// The one alert or action sheet registered last; a lock or a sync pass that
// changed data dismisses it with its cancel button.
class AlertRegistry
{
public:
    // Replaces the one held before (the last one wins).
    void setClose_PopView(platform::ButtonPrompt* prompt) { m_closePopView = prompt; }
    platform::ButtonPrompt* close_PopView() const { return m_closePopView.data(); }
    // Dismisses the registered one, not animated, and empties the slot.
    void closeModalView();

private:
    QPointer<platform::ButtonPrompt> m_closePopView;
};
