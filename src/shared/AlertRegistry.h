#pragma once

#include "platform/ui/ButtonPrompt.h"

#include <QPointer>

namespace platform {
class ButtonPrompt;
class ViewController;
}

// The one alert or action sheet registered last, and the modal screens the
// app holds (the mail composer, the image picker); a lock or a sync pass that
// changed data dismisses them.
class AlertRegistry
{
public:
    // Replaces the one held before (the last one wins).
    void setClose_PopView(platform::ButtonPrompt* prompt) { m_closePopView = prompt; }
    platform::ButtonPrompt* close_PopView() const { return m_closePopView.data(); }
    // A screen the app presents and holds; slot 0 the mail composer, 1 the
    // image picker.
    enum ModalSlot { MailComposer, ImagePicker };
    void setModalScreen(ModalSlot slot, platform::ViewController* screen);
    platform::ViewController* modalScreen(ModalSlot slot) const;
    // Dismisses the registered prompt, not animated, and empties the slot;
    // dismisses each held modal screen that is really presented.
    void closeModalView();

private:
    QPointer<platform::ButtonPrompt> m_closePopView;
    QPointer<platform::ViewController> m_modalScreens[2];
};
