#pragma once

#include "platform/ui/Image.h"

#include <QColor>
#include <QFont>

namespace platform {

// The look every navigation bar takes when made (set once at launch).
struct NavigationBarAppearance
{
    Image backgroundImage;
    QColor backgroundColor{247, 247, 247};
    QColor titleColor{Qt::black};
    QFont titleFont;
    QColor tintColor{0, 122, 255};
    QFont buttonFont;
};

} // namespace platform
