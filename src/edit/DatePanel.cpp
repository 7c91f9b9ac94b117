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
    m_picker->setGeometry(0, 40, 320, 216);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setTitleColor(Qt::white);
    m_doneBtn->setGeometry(250, 5, 60, 30);
    connect(m_doneBtn, &platform::Button::clicked, this, &DatePanel::done);
}
