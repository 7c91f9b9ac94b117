/*
 * Sets the date wheels below a strip with the Done button and passes that button's click on as
 * done().
 */
#include "edit/DatePanel.h"

#include "edit/CustomDatePicker.h"
#include "platform/ui/Button.h"

DatePanel::DatePanel(QWidget* parent)
    : BlurView(parent)
    , m_picker(new CustomDatePicker(this))
    , m_doneBtn(new platform::Button(QStringLiteral("Done"), this))
{
    resize(320, 256);
    setBlurRadius(20);
    m_picker->setObjectName(QStringLiteral("cusDatePicker"));
    // The strip takes 40 and the wheels 216, together the panel's height of 256.
    m_picker->setGeometry(0, 40, 320, 216);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setTitleColor(Qt::white);
    m_doneBtn->setGeometry(250, 5, 60, 30);
    connect(m_doneBtn, &platform::Button::clicked, this, &DatePanel::done);
}

// The wheels stay centred and Done at the right in a panel wider than they are.
void DatePanel::resizeEvent(QResizeEvent* event)
{
    BlurView::resizeEvent(event);
    m_picker->move((width() - m_picker->width()) / 2, m_picker->y());
    // At a width of 320 this gives 320 - 60 - 10 = 250, the x set in the constructor.
    m_doneBtn->move(width() - m_doneBtn->width() - 10, m_doneBtn->y());
}
