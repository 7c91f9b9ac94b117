/*
 * Cuts the narrow strip by painting the icon shifted up, so that its row 10 lands on the strip's
 * row 0.
 */
#include "newitem/CategoryIconStrip.h"

#include <QPainter>
#include <QPixmap>

namespace CategoryIconStrip {

platform::Image m_doGetClipBigImagesize_10(const platform::Image& icon)
{
    QPixmap strip(2, 10);
    strip.fill(Qt::transparent);
    if (!icon.isNull()) {
        QPainter painter(&strip);
        icon.draw(painter, QRectF(QPointF(0, -10), icon.size()));
    }
    return platform::Image(strip);
}

} // namespace CategoryIconStrip
