/*
 * Adds its own button row above the shared text view and closes by dismissing the popover, which
 * it looks up at the moment of closing.
 */
#include "edit/NoteViewController_ipad.h"

#include "platform/ui/Button.h"
#include "platform/ui/Popover.h"

NoteViewController_ipad::NoteViewController_ipad(std::function<platform::Popover*()> popover, QObject* parent)
    : NoteScreen(parent)
    , m_popover(std::move(popover))
{
}

void NoteViewController_ipad::viewDidLoad()
{
    m_cancelBtn = new platform::Button(QStringLiteral("Cancel"), view());
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_doneBtn = new platform::Button(QStringLiteral("Done"), view());
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    for (platform::Button* button : {m_cancelBtn, m_doneBtn})
        button->setTitleColor(Qt::white);
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { back(); });
    connect(m_doneBtn, &platform::Button::clicked, this, [this] { done(); });
    // Called last because it runs the layout, which places the buttons made above.
    NoteScreen::viewDidLoad();
}

void NoteViewController_ipad::viewDidLayoutSubviews()
{
    NoteScreen::viewDidLayoutSubviews();
    if (!m_cancelBtn)
        return;
    m_cancelBtn->setGeometry(5, 7, 70, 30);
    // In a 320 wide view Done spans 245 to 315, leaving the same 5 pixels at the edge as Cancel.
    m_doneBtn->setGeometry(view()->width() - 75, 7, 70, 30);
}

void NoteViewController_ipad::back()
{
    if (platform::Popover* popover = m_popover ? m_popover() : nullptr)
        popover->dismissPopoverAnimated(true);
}
