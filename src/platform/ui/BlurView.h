#pragma once

#include "platform/app/Timer.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace platform {

// Shows a blurred picture under its own children: of another view (the
// underlying view, normally a sibling beneath it) when one is set, else of
// whatever the window draws beneath it. The picture is a still taken by
// updateBlur() and when the view is shown, moved or resized; while dynamic
// it is retaken several times a second.
class BlurView : public QWidget
{
    Q_OBJECT

public:
    explicit BlurView(QWidget* parent = nullptr);

    void setUnderlyingView(QWidget* view);
    void setBlurRadius(qreal radius);
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& tint);

    bool isDynamic() const { return m_dynamic.isValid(); }
    void setDynamic(bool dynamic);
    void updateBlur();

    // A blurred copy of an image, for callers that blur a snapshot.
    static QImage blurred(const QImage& image, qreal radius);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QImage pictureBeneath();

    QPointer<QWidget> m_underlying;
    qreal m_radius = 20.0;
    QColor m_tint{0, 0, 0, 60};
    QImage m_picture;
    Timer m_dynamic;
};

} // namespace platform
