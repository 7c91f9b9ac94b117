/*
 * Makes colours from clamped channel values and paints them behind widgets through the palette's
 * Window role.
 */
#include "platform/ui/Color.h"

#include <QPalette>
#include <QWidget>

namespace platform {

QColor Color::grey(int level, qreal alpha)
{
    return rgb(level, level, level, alpha);
}

QColor Color::rgb(int red, int green, int blue, qreal alpha)
{
    // Clamped because QColor turns invalid on a channel out of range: rgb(300, -5, 0) gives 255,
    // 0, 0.
    QColor c(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255));
    c.setAlphaF(qBound(0.0, alpha, 1.0));
    return c;
}

QWidget* Color::filledView(QWidget* parent, const QColor& colour)
{
    auto* view = new QWidget(parent);
    fill(view, colour);
    // Filled even when clear, as it always was: a clear view paints nothing.
    view->setAutoFillBackground(true);
    return view;
}

void Color::fill(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(colour.isValid() && colour.alpha() > 0);
    // Changed on a copy, so the palette's other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace platform
