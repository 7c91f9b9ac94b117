/*
 * Paints a popover's rounded body with its arrow and keeps child widgets inside it. Setting the
 * arrow or resizing lays the children out again through contentRect(), which painting also uses to
 * find the body, so layout and drawing share one geometry.
 */
#include "platform/ui/PopoverFrame.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {

PopoverFrame::PopoverFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("popoverFrame");
}

void PopoverFrame::setArrow(Side side, int position)
{
    m_side = side;
    m_position = position;
    placeContent();
    update();
}

// The inverse of contentRect(): 320x480 content with the arrow on top gives 332x505, and
// contentRect() takes off 13 above and 6 all round to reach 320x480 again.
QSize PopoverFrame::frameSizeFor(const QSize& content, Side side)
{
    QSize size = content + QSize(2 * Border, 2 * Border);
    if (side == Side::Top || side == Side::Bottom)
        size.rheight() += ArrowDepth;
    else if (side == Side::Left || side == Side::Right)
        size.rwidth() += ArrowDepth;
    return size;
}

QRect PopoverFrame::contentRect() const
{
    QRect body = rect();
    switch (m_side) {
    case Side::Top: body.setTop(ArrowDepth); break;
    case Side::Bottom: body.setBottom(height() - 1 - ArrowDepth); break;
    case Side::Left: body.setLeft(ArrowDepth); break;
    case Side::Right: body.setRight(width() - 1 - ArrowDepth); break;
    case Side::None: break;
    }
    return body.adjusted(Border, Border, -Border, -Border);
}

// Each direct child widget gets the whole content rectangle; one added later is placed at the next
// setArrow() or resize.
void PopoverFrame::placeContent()
{
    const QRect inner = contentRect();
    for (QObject* child : children()) {
        if (auto* w = qobject_cast<QWidget*>(child))
            w->setGeometry(inner);
    }
}

void PopoverFrame::resizeEvent(QResizeEvent*)
{
    placeContent();
}

void PopoverFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(contentRect()).adjusted(-Border, -Border, Border, Border);
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);

    // Half the base equals the depth, so the triangle is 26 wide and 13 deep.
    const qreal half = ArrowDepth;
    const qreal p = m_position;
    QPolygonF arrow;
    switch (m_side) {
    case Side::Top: arrow << QPointF(p - half, body.top()) << QPointF(p, 0) << QPointF(p + half, body.top()); break;
    case Side::Bottom:
        arrow << QPointF(p - half, body.bottom()) << QPointF(p, height()) << QPointF(p + half, body.bottom());
        break;
    case Side::Left: arrow << QPointF(body.left(), p - half) << QPointF(0, p) << QPointF(body.left(), p + half); break;
    case Side::Right:
        arrow << QPointF(body.right(), p - half) << QPointF(width(), p) << QPointF(body.right(), p + half);
        break;
    case Side::None: break;
    }
    if (!arrow.isEmpty()) {
        QPainterPath tip;
        tip.addPolygon(arrow);
        // United into one outline, so the pen draws no line between body and arrow.
        path = path.united(tip);
    }
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(QColor(248, 248, 248));
    painter.drawPath(path);
}

} // namespace platform
