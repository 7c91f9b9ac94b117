#pragma once

#include <QColor>

class QWidget;

namespace platform {

// Colours given the mobile way: channels as multiples of 1/255, alpha 0..1.
class Color
{
public:
    static QColor grey(int level, qreal alpha = 1.0);
    static QColor rgb(int red, int green, int blue, qreal alpha = 1.0);
    static QColor white(qreal alpha = 1.0) { return grey(255, alpha); }
    static QColor black(qreal alpha = 1.0) { return grey(0, alpha); }
    static QColor clear() { return QColor(0, 0, 0, 0); }

    // A plain view filled with the colour.
    static QWidget* filledView(QWidget* parent, const QColor& colour);
    // The widget's background filled with the colour; none for a clear or
    // invalid one.
    static void fill(QWidget* widget, const QColor& colour);
};

} // namespace platform
