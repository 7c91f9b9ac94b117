#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The tablet category screens slide in on the app background and turn clear
// once shown, so the pane behind them shows through.
namespace TabletBackdrop {

inline void paint(QWidget* view, const QColor& color)
{
    view->setAutoFillBackground(color.alpha() > 0);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

} // namespace TabletBackdrop
