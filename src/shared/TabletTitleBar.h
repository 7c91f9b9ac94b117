#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The title bar of the tablet's panel screens: a back control, the title and
// an optional control at the right.
class TabletTitleBar
{
public:
    static constexpr int Height = 60;

    // back runs when the back control is tapped; titleLabel receives the
    // title's label.
    static QWidget* make(const QString& title, const std::function<void()>& back, QLabel** titleLabel = nullptr,
                         QWidget* right = nullptr);
};
