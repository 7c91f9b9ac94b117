/*
 * Computes zooms and centres from plain numbers and keeps no state, so results depend on the
 * arguments alone.
 */
#include "edit/PhotoZoomRules.h"

#include <algorithm>

namespace PhotoZoomRules {

double pinchStepZoom(double zoom, double scale)
{
    // From 2.9 a step of 1.1 would give 3.19 and is held at 3.
    return std::clamp(zoom * scale, kMinZoom, kMaxZoom);
}

double doubleTapZoom(double width, double originWidth)
{
    return width >= 2 * originWidth ? 1.0 : 2.0;
}

std::optional<double> pinchEndZoom(double width, double originWidth)
{
    // With an origin width of 200, 601 springs back to 3 while exactly 600 stays.
    if (width > kMaxZoom * originWidth)
        return kMaxZoom;
    if (width < kMinZoom * originWidth)
        return kMinZoom;
    return std::nullopt;
}

namespace {

// One axis: the picture spans [low, high) of an extent; returns the new centre
// or the old one. All comparisons are strict.
double snapAxis(double low, double high, double extent, double centre, double velocity)
{
    const double size = high - low;
    // In an extent of 400, a picture from 50 to 650 leaves a gap at the low side and hangs over
    // the high one.
    const bool gapOneSideOverhangOther = (low > 0 && high > extent) || (low < 0 && high < extent);
    if (gapOneSideOverhangOther) {
        if (size <= extent)
            return extent / 2;
        // Only the velocity's sign matters. For that picture, a positive one gives centre 300,
        // spanning 0 to 600; zero or negative gives 100, spanning -200 to 400.
        return velocity > 0 ? size / 2 : extent - size / 2;
    }
    // A gap on both sides centres the picture; one that covers the extent or just touches an edge
    // stays.
    if (low > 0 && high < extent)
        return extent / 2;
    return centre;
}

} // namespace

std::optional<QPointF> panEndCentre(const QRectF& picture, const QSizeF& viewer, const QPointF& velocity)
{
    const QPointF centre = picture.center();
    const QPointF target(snapAxis(picture.left(), picture.left() + picture.width(), viewer.width(), centre.x(), velocity.x()),
                         snapAxis(picture.top(), picture.top() + picture.height(), viewer.height(), centre.y(), velocity.y()));
    if (target == centre)
        return std::nullopt;
    return target;
}

} // namespace PhotoZoomRules
