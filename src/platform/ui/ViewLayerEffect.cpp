/*
 * Draws a widget through a snapshot of it, faded, scaled and turned as the stored values say. The
 * setters ignore unchanged values and otherwise schedule a repaint, and those that alter the shape
 * refresh the bounding rectangle first. Painting and bounds share one transform, so the area Qt
 * repaints matches what is drawn.
 */
#include "platform/ui/ViewLayerEffect.h"

#include <QPainter>

namespace platform {

ViewLayerEffect::ViewLayerEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void ViewLayerEffect::setOpacity(qreal opacity)
{
    opacity = qBound(0.0, opacity, 1.0);
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    update();
}

void ViewLayerEffect::setScale(qreal scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    updateBoundingRect();
    update();
}

void ViewLayerEffect::setRotation(qreal degrees)
{
    if (qFuzzyCompare(degrees, m_rotation))
        return;
    m_rotation = degrees;
    updateBoundingRect();
    update();
}

bool ViewLayerEffect::isIdentity() const
{
    return qFuzzyCompare(m_opacity, 1.0) && qFuzzyCompare(m_scale, 1.0) && qFuzzyIsNull(m_rotation);
}

// QTransform applies the last call first: a point is moved relative to the centre, scaled, turned
// and moved back. With centre (50, 50), scale 2 and no rotation, (0, 0) becomes (-50, -50).
QTransform ViewLayerEffect::transformFor(const QRectF& sourceRect) const
{
    const QPointF centre = sourceRect.center();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(m_rotation);
    transform.scale(m_scale, m_scale);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QRectF ViewLayerEffect::boundingRectFor(const QRectF& sourceRect) const
{
    return transformFor(sourceRect).mapRect(sourceRect).united(sourceRect);
}

void ViewLayerEffect::draw(QPainter* painter)
{
    if (m_opacity <= 0.0)
        return;
    if (isIdentity()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    // Multiplied, not replaced, so an outer opacity still counts: 0.5 within 0.5 gives 0.25.
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setWorldTransform(transformFor(source), true);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

} // namespace platform
