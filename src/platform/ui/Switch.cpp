/*
 * Draws a two-state switch on top of QAbstractButton, which keeps the checked state and handles
 * the clicks. The look follows isOn() directly, so a change shows at the next repaint without
 * animation.
 */
#include "platform/ui/Switch.h"

#include <QPainter>

namespace platform {

Switch::Switch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    // QAbstractButton emits clicked for a click but not for setChecked(), which keeps setOn()
    // silent.
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) { emit valueChanged(checked); });
}

void Switch::setOn(bool on, bool animated)
{
    Q_UNUSED(animated)
    setChecked(on);
}

void Switch::setOnTintColor(const QColor& color)
{
    m_onTint = color;
    update();
}

QSize Switch::sizeHint() const
{
    return QSize(51, 31);
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    // At 51 by 31 the track is 49 by 29 and the knob 27 wide, at x 2 when off and 22 when on, one
    // unit from the track's edge either way.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    painter.setPen(isOn() ? Qt::NoPen : QPen(QColor(229, 229, 229), 1.5));
    painter.setBrush(isOn() ? m_onTint : QColor(Qt::white));
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 2;
    const qreal x = isOn() ? track.right() - knob - 1 : track.left() + 1;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 1, knob, knob));
}

} // namespace platform
