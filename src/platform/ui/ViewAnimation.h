#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace platform {

// Animated changes of a widget's frame, alpha, scale and rotation in the
// manner of the mobile toolkit's animation blocks. A change takes effect as
// the widget's model value at once (read back with frame(), alpha(), scale(),
// rotation()); inside animate() the screen then moves to it over the
// duration on the app's clock (Clock; tests move it), outside it jumps.
// Scale and rotation turn about the widget's centre and are separate
// channels, so a widget can spin and bounce at once. At alpha 0 a widget
// and its children take no taps. A widget given an alpha, scale or rotation
// other than the identity draws through a ViewLayerEffect, which takes the
// place of any graphics effect of its own.
class ViewAnimation
{
public:
    enum class Curve { EaseInOut, Linear };

    // Runs `changes`, animating every change it makes through the setters
    // below; `completion` runs once the duration has passed, with false when
    // the animations were removed before their end.
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void(bool finished)> completion = {},
                        Curve curve = Curve::EaseInOut, double delay = 0.0);

    static QRect frame(const QWidget* view);
    static void setFrame(QWidget* view, const QRect& frame);
    static void setOrigin(QWidget* view, const QPoint& origin);
    static qreal alpha(const QWidget* view);
    static void setAlpha(QWidget* view, qreal alpha);
    static qreal scale(const QWidget* view);
    static void setScale(QWidget* view, qreal scale);
    // Degrees, clockwise.
    static qreal rotation(const QWidget* view);
    static void setRotation(QWidget* view, qreal degrees);

    static bool isAnimating(const QWidget* view);
    // Jumps the widget's running animations to their end; their blocks
    // complete with false.
    static void removeAllAnimations(QWidget* view);
};

} // namespace platform
