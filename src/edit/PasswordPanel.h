#pragma once

#include "platform/ui/BlurView.h"

class QLabel;
class QSlider;

namespace platform {
class Button;
class Switch;
}

// The generator panel of password fields: a length slider with a bubble
// showing the length, switches for digits, symbols, repeated characters and
// capitals, the field's current value and Done. It only shows the controls;
// the editor makes the passwords.
class PasswordPanel : public platform::BlurView
{
    Q_OBJECT

public:
    explicit PasswordPanel(QWidget* parent = nullptr);

    QLabel* passShowLbel() const { return m_passShowLbel; }
    QSlider* allLengthSlider() const { return m_slider; }
    QLabel* sliderBubble() const { return m_bubble; }
    platform::Switch* numberSwitch() const { return m_numberSwitch; }
    platform::Switch* symbolSwitch() const { return m_symbolSwitch; }
    platform::Switch* repeatSwitch() const { return m_repeatSwitch; }
    platform::Switch* capitaSwitch() const { return m_capitaSwitch; }
    platform::Button* doneBtn() const { return m_doneBtn; }

    // The slider's value, 0 to 1.
    float sliderValue() const;
    void setSliderValue(float value);
    void setBubbleText(const QString& text);
    // Slider at 0.5, every switch on.
    void resetControls();

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The user moved the slider or turned a switch.
    void controlChanged();
    void done();

private:
    platform::Switch* addSwitch(const QString& caption, int x, int y);
    void placeBubble();

    // The controls, centred in a panel wider than they are.
    QWidget* m_content;
    QLabel* m_passShowLbel;
    QSlider* m_slider;
    QLabel* m_bubble;
    platform::Switch* m_numberSwitch;
    platform::Switch* m_symbolSwitch;
    platform::Switch* m_repeatSwitch;
    platform::Switch* m_capitaSwitch;
    platform::Button* m_doneBtn;
};
