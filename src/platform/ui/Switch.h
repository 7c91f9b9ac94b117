#pragma once

#include <QAbstractButton>
#include <QColor>

namespace platform {

// An on/off switch. valueChanged() follows the user's toggles only, not
// setOn() from code.
class Switch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on, bool animated = false);
    void setOnTintColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_onTint{76, 217, 100};
};

} // namespace platform
