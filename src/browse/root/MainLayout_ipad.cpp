/*
 * Computes the tablet main screen's frames for one orientation from fixed sizes.
 */
#include "browse/root/MainLayout_ipad.h"

MainLayout_ipad MainLayout_ipad::forOrientation(bool landscape)
{
    MainLayout_ipad layout;
    layout.screen = landscape ? QSize(1024, 768) : QSize(768, 1024);
    const int width = layout.screen.width();
    const int paneHeight = layout.screen.height() - headHeight;
    layout.head = QRect(0, 0, width, headHeight);
    layout.left = QRect(0, headHeight, leftWidth, paneHeight);
    // In landscape this is 704 by 704 (1024 - 320 and 768 - 64), in portrait 448 by 960.
    layout.right = QRect(leftWidth, headHeight, width - leftWidth, paneHeight);
    layout.centrePanel = centred(layout.fullScreen(), panelWidth, 0);
    return layout;
}

QRect MainLayout_ipad::browserHolder(bool open) const
{
    return QRect(open ? 0 : -screen.width(), 0, screen.width(), screen.height());
}

QRect MainLayout_ipad::centred(const QRect& area, int width, int y)
{
    // Only the area's size counts, not its position: a 482-point panel in a width of 1024 gets x
    // 271.
    return QRect((area.width() - width) / 2, y, width, area.height());
}
