#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Fonts by their mobile names ("HelveticaNeue-Light", 17): the family maps to
// an installed sans face ("Courier" to a fixed-width one), the suffix to a
// weight, the size is in points of the window (one point is one logical pixel).
class Font
{
public:
    static QFont named(const QString& name, qreal size);
    static QFont system(qreal size);
    static QFont boldSystem(qreal size);

    // The weight a face name asks for ("-Light", "-Medium", "-Bold", ...).
    static QFont::Weight weightForName(const QString& name);
};

} // namespace platform
