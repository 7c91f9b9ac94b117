#include "shared/AlertRegistry.h"

#include "platform/ui/ButtonPrompt.h"

void AlertRegistry::closeModalView()
{
    // Dismissing one that is no longer shown does nothing.
    if (auto* prompt = m_closePopView.data())
        prompt->dismissWithClickedButtonIndex(prompt->cancelButtonIndex(), false);
    m_closePopView = nullptr;
}
