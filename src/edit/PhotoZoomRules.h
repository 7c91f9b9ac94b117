#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where the photo viewer's picture goes after a gesture: the zoom of a double
// tap and the spring-back of a pinch, both measured against the width the
// picture had when the viewer opened, and the snap after a drag that keeps
// a gap from showing on one side while the picture hangs over the other.
namespace PhotoZoomRules {

constexpr double kMinZoom = 1;
constexpr double kMaxZoom = 3;

// The zoom a step of a pinch (the mouse wheel) goes to: kept within the
// limits, so that no step, however hard, shrinks the picture to nothing.
double pinchStepZoom(double zoom, double scale);
// The zoom a double tap goes to: back to 1 from 2 or more, else 2.
double doubleTapZoom(double width, double originWidth);
// The zoom a pinch springs back to when the fingers lift: 3 above 3, 1
// below 1, none (stays) between. The centre goes back either way.
std::optional<double> pinchEndZoom(double width, double originWidth);
// The centre a dragged picture goes to when let go with the velocity, or
// none when it stays where it is.
std::optional<QPointF> panEndCentre(const QRectF& picture, const QSizeF& viewer, const QPointF& velocity);

} // namespace PhotoZoomRules
