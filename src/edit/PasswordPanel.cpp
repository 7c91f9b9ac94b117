/*
 * Lays out a fixed 320 by 216 block of controls and reports changes through one signal. Slider and
 * switch signals are forwarded as controlChanged, which the owner answers by reading the getters
 * and writing the bubble text back. Values set from code through setSliderValue skip the slider's
 * signal.
 */
#include "edit/PasswordPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Switch.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace {
// QSlider holds integers only, so the range 0 to 1 is cut into this many steps.
constexpr int kSteps = 1000;
constexpr int kContentWidth = 320;
constexpr int kHeight = 216;
constexpr int kDoneWidth = 60;
}

PasswordPanel::PasswordPanel(QWidget* parent)
    : BlurView(parent)
    , m_content(new QWidget(this))
    , m_passShowLbel(new QLabel(m_content))
    , m_slider(new QSlider(Qt::Horizontal, m_content))
    , m_bubble(new QLabel(m_content))
{
    m_content->resize(kContentWidth, kHeight);
    resize(kContentWidth, kHeight);
    setBlurRadius(20);
    m_passShowLbel->setObjectName(QStringLiteral("passShowLbel"));
    m_passShowLbel->setGeometry(15, 44, 290, 30);
    m_passShowLbel->setAlignment(Qt::AlignCenter);
    m_passShowLbel->setFont(platform::Font::named(QStringLiteral("Courier"), 17));
    m_passShowLbel->setStyleSheet(QStringLiteral("color: white;"));
    m_passShowLbel->setTextInteractionFlags(Qt::NoTextInteraction);

    m_slider->setObjectName(QStringLiteral("allLengthSlider"));
    m_slider->setRange(0, kSteps);
    m_slider->setGeometry(20, 100, 280, 30);
    m_bubble->setObjectName(QStringLiteral("sliderBubble"));
    m_bubble->setAlignment(Qt::AlignCenter);
    m_bubble->setStyleSheet(QStringLiteral("color: black; background: white; border-radius: 6px;"));
    m_bubble->resize(30, 20);
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        placeBubble();
        emit controlChanged();
    });

    m_numberSwitch = addSwitch(QStringLiteral("0-9"), 15, 140);
    m_symbolSwitch = addSwitch(QStringLiteral("!@#"), 165, 140);
    m_repeatSwitch = addSwitch(QStringLiteral("Repeat"), 15, 176);
    m_capitaSwitch = addSwitch(QStringLiteral("A-Z"), 165, 176);

    m_doneBtn = new platform::Button(QStringLiteral("Done"), this);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setTitleColor(Qt::white);
    m_doneBtn->resize(kDoneWidth, 30);
    connect(m_doneBtn, &platform::Button::clicked, this, &PasswordPanel::done);
    resetControls();
}

// The content stays centred while Done keeps to the right edge: at a width of 400 the content
// starts at 40 and Done at 330. Both pointers are used here, so the constructor must have set
// them; Qt holds back the resize event of a hidden widget until it is shown.
void PasswordPanel::resizeEvent(QResizeEvent* event)
{
    BlurView::resizeEvent(event);
    m_content->move((width() - kContentWidth) / 2, 0);
    m_doneBtn->move(width() - kDoneWidth - 10, 5);
}

platform::Switch* PasswordPanel::addSwitch(const QString& caption, int x, int y)
{
    auto* label = new QLabel(caption, m_content);
    label->setStyleSheet(QStringLiteral("color: white;"));
    label->setGeometry(x, y, 70, 30);
    auto* toggle = new platform::Switch(m_content);
    toggle->setGeometry(x + 75, y, 51, 31);
    connect(toggle, &platform::Switch::valueChanged, this, &PasswordPanel::controlChanged);
    return toggle;
}

float PasswordPanel::sliderValue() const
{
    return float(m_slider->value()) / float(kSteps);
}

void PasswordPanel::setSliderValue(float value)
{
    // With the slider's signals blocked, neither controlChanged nor the connected placeBubble
    // runs, so the bubble has to be moved by hand below.
    const QSignalBlocker blocker(m_slider);
    // Adding 0.5 rounds to the nearest step; QSlider itself keeps the result within its range.
    m_slider->setValue(int(value * kSteps + 0.5f));
    placeBubble();
}

void PasswordPanel::setBubbleText(const QString& text)
{
    m_bubble->setText(text);
}

void PasswordPanel::resetControls()
{
    setSliderValue(0.5f);
    for (platform::Switch* toggle : {m_numberSwitch, m_symbolSwitch, m_repeatSwitch, m_capitaSwitch})
        toggle->setOn(true);
}

void PasswordPanel::placeBubble()
{
    // The handle's centre is taken to travel from 10 pixels inside one end to 10 inside the other.
    // At 0.5 the travel is 260, so x is 20 + 10 + 130 - 15 = 145, which centres the 30 wide bubble
    // at 160.
    const int travel = m_slider->width() - 20;
    const int x = m_slider->x() + 10 + int(travel * sliderValue()) - m_bubble->width() / 2;
    m_bubble->move(x, m_slider->y() - m_bubble->height());
}
