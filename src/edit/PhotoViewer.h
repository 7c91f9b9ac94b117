#pragma once

#include "platform/app/Timer.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>

namespace platform {
class ImageView;
}

// The full-screen picture of an item: it slides up while its background
// turns black,
// zooms with a pinch (the mouse wheel) or a double tap and moves with one
// finger (a drag); on letting go a moved or zoomed picture springs back so
// it never shows a gap on one side while it hangs over the other. A single
// tap slides it away.
class PhotoViewer : public QWidget
{
    Q_OBJECT

public:
    enum class GestureState { Began, Changed, Ended };

    explicit PhotoViewer(QWidget* parent = nullptr);

    platform::ImageView* m_ImageV() const { return m_imageV; }
    bool isOpen() const { return parentWidget() && isVisible(); }
    // Shows the picture in the host, the picture view at pictureFrame.
    void open(QWidget* host, const QImage& picture, const QRect& pictureFrame);
    // Takes the viewer out at once.
    void takeOut();
    // Keeps the origin and takes the size; the picture, zoom kept, is centred.
    void fitTo(const QSize& size);
    // The zoom against the width the picture had when the viewer opened.
    double zoom() const;

    // The gestures.
    void showPhoto_tap();
    void showPhoto_tapDouble();
    // scale: the change since the last report.
    void showPhoto_pinch(double scale, GestureState state);
    void showPhoto_pan(const QPointF& point, GestureState state, const QPointF& velocity = {});

    static constexpr double slideSeconds = 0.4;
    static constexpr double springSeconds = 0.2;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zoomTo(double zoom, bool toCentre);

    // The black behind the picture; its alpha fades in and out with the slides.
    QWidget* m_backdrop;
    platform::ImageView* m_imageV;
    double m_widthOrigin = 1;
    QPointF m_showCenterPoint;
    QPointF m_lastMove;
    bool m_panning = false;
    bool m_moved = false;
    bool m_doubleClicked = false;
    QPointF m_pressPoint;
    platform::Timer m_singleTap;
    platform::Timer m_pinchEnd;
};
