#pragma once

#include <QGraphicsEffect>

namespace platform {

// Draws a widget (with its children) at an opacity, scaled and turned about
// its centre, as the mobile toolkit's view layers do. ViewAnimation puts one
// on a widget while any of the three differs from its identity.
class ViewLayerEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit ViewLayerEffect(QObject* parent = nullptr);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    // Degrees, clockwise.
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

    bool isIdentity() const;
    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QTransform transformFor(const QRectF& sourceRect) const;

    qreal m_opacity = 1.0;
    qreal m_scale = 1.0;
    qreal m_rotation = 0.0;
};

} // namespace platform
