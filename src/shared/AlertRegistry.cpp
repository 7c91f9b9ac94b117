#include "shared/AlertRegistry.h"

#include "platform/ui/ButtonPrompt.h"
#include "platform/ui/ViewController.h"

void AlertRegistry::setModalScreen(ModalSlot slot, platform::ViewController* screen)
{
    m_modalScreens[slot] = screen;
}

platform::ViewController* AlertRegistry::modalScreen(ModalSlot slot) const
{
    return m_modalScreens[slot].data();
}

void AlertRegistry::closeModalView()
{
    // Dismissing one that is no longer shown does nothing.
    if (auto* prompt = m_closePopView.data())
        prompt->dismissWithClickedButtonIndex(prompt->cancelButtonIndex(), false);
    m_closePopView = nullptr;
    // Held screens are dismissed (the composer at once) and dropped, so the
    // next use makes new ones.
    for (auto slot : {MailComposer, ImagePicker}) {
        QPointer<platform::ViewController>& screen = m_modalScreens[slot];
        if (screen && screen->presentingViewController())
            screen->dismissViewController(slot == ImagePicker);
        screen = nullptr;
    }
}
