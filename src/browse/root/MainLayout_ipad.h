#pragma once

#include <QRect>

// Frames of the tablet main screen for one orientation. The header is 64
// points high, the left pane 320 wide; the right pane takes the rest; a
// centre panel is 482 wide and as tall as the screen.
struct MainLayout_ipad
{
    static constexpr int headHeight = 64;
    static constexpr int leftWidth = 320;
    static constexpr int panelWidth = 482;

    QSize screen;
    QRect head;
    QRect left;
    QRect right;
    QRect centrePanel;

    static MainLayout_ipad forOrientation(bool landscape);

    QRect fullScreen() const { return QRect(QPoint(0, 0), screen); }
    // The browser holder: at x 0 when open, else parked one screen width to the left.
    QRect browserHolder(bool open) const;
    // A panel of the given width centred in `area`, at height y.
    static QRect centred(const QRect& area, int width, int y);
};
