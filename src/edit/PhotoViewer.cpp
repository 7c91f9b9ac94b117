/*
 * Turns mouse input into tap, pinch and pan gestures and moves a picture over a black backdrop.
 * The event handlers call the showPhoto functions, which get their targets from PhotoZoomRules and
 * apply them as frames through ViewAnimation. Zoom is not stored: it is the picture's current
 * width against m_widthOrigin, which open sets. Two timers bridge what single events cannot tell,
 * a tap that stays single and a wheel that has stopped, and takeOut cancels both.
 */
#include "edit/PhotoViewer.h"

#include "edit/PhotoZoomRules.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewAnimation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

using platform::ViewAnimation;

namespace {
constexpr double kPinchIdleSeconds = 0.3;
constexpr double kWheelStep = 1.1;
}

PhotoViewer::PhotoViewer(QWidget* parent)
    : QWidget(parent)
    , m_backdrop(new QWidget(this))
    , m_imageV(new platform::ImageView(this))
{
    setObjectName(QStringLiteral("m_showImagView"));
    m_backdrop->setObjectName(QStringLiteral("photoBackdrop"));
    m_backdrop->setAutoFillBackground(true);
    QPalette palette = m_backdrop->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_backdrop->setPalette(palette);
    // Clicks pass through the backdrop, so the viewer's own handlers receive them.
    m_backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    ViewAnimation::setAlpha(m_backdrop, 0);
    m_imageV->setObjectName(QStringLiteral("m_ImageV"));
    m_imageV->setContentMode(platform::ImageView::ContentMode::AspectFit);
    m_imageV->setUserInteractionEnabled(false);
    hide();
}

void PhotoViewer::resizeEvent(QResizeEvent*)
{
    m_backdrop->setGeometry(rect());
}

void PhotoViewer::open(QWidget* host, const QImage& picture, const QRect& pictureFrame)
{
    // A viewer that is still open is detached first, which also stops timers left from the
    // previous picture.
    takeOut();
    setParent(host);
    const QRect frame(QPoint(0, 0), host->size());
    m_imageV->setImage(platform::Image(QPixmap::fromImage(picture)));
    // At least 1, because zoom() and the rules measure against this width and zoom() divides by
    // it.
    m_widthOrigin = std::max(1, pictureFrame.width());
    // Only the size of pictureFrame counts; its position is replaced by the host's centre.
    QRect centred = pictureFrame;
    centred.moveCenter(frame.center());
    ViewAnimation::setFrame(m_imageV, centred);
    // The slide starts one host height down: in a host 800 high the viewer begins at y = 800 and
    // ends at 0.
    ViewAnimation::setFrame(this, frame.translated(0, frame.height()));
    ViewAnimation::setAlpha(m_backdrop, 0);
    // setParent hides a widget, so it must be shown again after the change of host.
    show();
    raise();
    ViewAnimation::animate(slideSeconds, [this, frame] {
        ViewAnimation::setFrame(this, frame);
        ViewAnimation::setAlpha(m_backdrop, 1);
    });
}

void PhotoViewer::takeOut()
{
    m_singleTap.invalidate();
    m_pinchEnd.invalidate();
    hide();
    setParent(nullptr);
}

// The picture keeps its size and only its centre moves, so zoom() gives the same value before and
// after.
void PhotoViewer::fitTo(const QSize& size)
{
    ViewAnimation::setFrame(this, QRect(ViewAnimation::frame(this).topLeft(), size));
    QRect picture = ViewAnimation::frame(m_imageV);
    picture.moveCenter(QRect(QPoint(0, 0), size).center());
    ViewAnimation::setFrame(m_imageV, picture);
}

double PhotoViewer::zoom() const
{
    return ViewAnimation::frame(m_imageV).width() / m_widthOrigin;
}

void PhotoViewer::showPhoto_tap()
{
    const QRect frame = ViewAnimation::frame(this);
    // The viewer may be destroyed during the slide, so the completion checks a guarded pointer
    // before it calls takeOut.
    QPointer<PhotoViewer> self(this);
    ViewAnimation::animate(
        slideSeconds,
        [this, frame] {
            ViewAnimation::setFrame(this, frame.translated(0, frame.height()));
            ViewAnimation::setAlpha(m_backdrop, 0);
            zoomTo(1, true);
        },
        [self](bool) {
            if (self)
                self->takeOut();
        });
}

// The width follows from the origin width and the height from the picture's present proportions.
// With an origin of 200, zoom 2 and a current frame of 300 by 150, the result is 400 by 200. The
// 0.5 rounds to whole pixels, and the lower limit of 1 prevents a division by zero.
void PhotoViewer::zoomTo(double zoom, bool toCentre)
{
    const QRect current = ViewAnimation::frame(m_imageV);
    const QSize size(int(m_widthOrigin * zoom + 0.5),
                     int(current.height() * (m_widthOrigin * zoom) / std::max(1, current.width()) + 0.5));
    const QPoint centre = toCentre ? rect().center() : current.center();
    QRect target(QPoint(0, 0), size);
    target.moveCenter(centre);
    ViewAnimation::setFrame(m_imageV, target);
}

void PhotoViewer::showPhoto_tapDouble()
{
    const double target = PhotoZoomRules::doubleTapZoom(ViewAnimation::frame(m_imageV).width(), m_widthOrigin);
    ViewAnimation::animate(springSeconds, [this, target] { zoomTo(target, true); });
}

// Steps apply at once around the picture's current centre. Ended ignores scale and springs the
// picture to the viewer's centre, even when the zoom, say 1.5, is within the limits and stays.
void PhotoViewer::showPhoto_pinch(double scale, GestureState state)
{
    if (state != GestureState::Ended) {
        zoomTo(PhotoZoomRules::pinchStepZoom(zoom(), scale), false);
        return;
    }
    const auto target = PhotoZoomRules::pinchEndZoom(ViewAnimation::frame(m_imageV).width(), m_widthOrigin);
    const double to = target ? *target : zoom();
    ViewAnimation::animate(springSeconds, [this, to] { zoomTo(to, true); });
}

void PhotoViewer::showPhoto_pan(const QPointF& point, GestureState state, const QPointF& velocity)
{
    if (state == GestureState::Began) {
        // This holds the last reported point, not a centre; each Changed moves the picture by the
        // difference and then stores the new point.
        m_showCenterPoint = point;
        return;
    }
    if (state == GestureState::Changed) {
        const QPointF delta = point - m_showCenterPoint;
        ViewAnimation::setFrame(m_imageV, ViewAnimation::frame(m_imageV).translated(delta.toPoint()));
        m_showCenterPoint = point;
        return;
    }
    // On Ended the point is not used, only the picture's frame and the velocity.
    const auto target = PhotoZoomRules::panEndCentre(QRectF(ViewAnimation::frame(m_imageV)), QSizeF(size()), velocity);
    if (!target)
        return;
    ViewAnimation::animate(springSeconds, [this, target] {
        QRect frame = ViewAnimation::frame(m_imageV);
        frame.moveCenter(target->toPoint());
        ViewAnimation::setFrame(m_imageV, frame);
    });
}

// A pan starts only on the picture. A press beside it leaves m_panning false, so its release
// counts as a tap however far the mouse went.
void PhotoViewer::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->position();
    m_moved = false;
    m_panning = ViewAnimation::frame(m_imageV).contains(event->position().toPoint());
    if (m_panning)
        showPhoto_pan(event->position(), GestureState::Began);
}

void PhotoViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panning)
        return;
    // Once set, this stays set until the next press, so a drag that returns to its start is still
    // no tap. A move of 3 across and 2 down gives 5 and counts.
    m_moved = m_moved || (event->position() - m_pressPoint).manhattanLength() > 4;
    // This must come before showPhoto_pan, which overwrites m_showCenterPoint and would make the
    // difference zero. The last step stands in for the velocity at release.
    m_lastMove = event->position() - m_showCenterPoint;
    showPhoto_pan(event->position(), GestureState::Changed);
}

void PhotoViewer::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release. This last release must not start another
    // single-tap timer, which would close the viewer after the zoom.
    if (m_doubleClicked) {
        m_doubleClicked = false;
        m_panning = false;
        return;
    }
    if (m_panning && m_moved) {
        m_panning = false;
        showPhoto_pan(event->position(), GestureState::Ended, m_lastMove);
        return;
    }
    m_panning = false;
    // A single tap closes only once the double-tap interval has passed.
    QPointer<PhotoViewer> self(this);
    m_singleTap = platform::Timer::scheduled(QApplication::doubleClickInterval() / 1000.0, false, [self] {
        if (self)
            self->showPhoto_tap();
    });
}

void PhotoViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first release has already started the closing timer, so it is stopped even when the
    // double click misses the picture.
    m_singleTap.invalidate();
    m_doubleClicked = true;
    if (ViewAnimation::frame(m_imageV).contains(event->position().toPoint()))
        showPhoto_tapDouble();
}

void PhotoViewer::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel is 120 units: 240 gives a scale of 1.21, and -120 about 0.91.
    const double steps = event->angleDelta().y() / 120.0;
    showPhoto_pinch(std::pow(kWheelStep, steps), GestureState::Changed);
    QPointer<PhotoViewer> self(this);
    // A wheel reports no end of turning, so the timer supplies the Ended that centres the picture.
    m_pinchEnd = platform::Timer::scheduled(kPinchIdleSeconds, false, [self] {
        if (self)
            self->showPhoto_pinch(1, GestureState::Ended);
    });
    event->accept();
}
