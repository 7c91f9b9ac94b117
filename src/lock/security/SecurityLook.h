#pragma once

#include "shared/CellLook.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The look the security screens share: theme-coloured rows, clear section
// spacers, and the title bar of the tablet screens.
namespace SecurityLook {

// The rows, spacers and table of the settings-style screens.
using CellLook::applyLook;
using CellLook::clearView;
using CellLook::makeCell;
using CellLook::makeScreenColumn;
using CellLook::makeTable;
using CellLook::paintBackground;

constexpr int tabletTitleBarHeight = 60;
// The tablet's title bar: a back control that runs back, the title, and the
// right-hand control when given. titleLabel receives the title's label.
QWidget* makeTabletTitleBar(const QString& title, const std::function<void()>& back, QLabel** titleLabel = nullptr,
                            QWidget* right = nullptr);

} // namespace SecurityLook
