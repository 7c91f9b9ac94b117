/*
 * Paints the small marks of table cells in code. Each function hands drawn() a size and a drawing
 * function, and drawn() runs it on a transparent pixmap and returns that as an Image. Nothing is
 * kept, so each call paints anew.
 */
#include "platform/ui/CellGlyphs.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

using Drawing = void (*)(QPainter&);

Image drawn(const QSize& size, Drawing draw)
{
    // At ratio 2 a 22 by 22 mark gets 44 by 44 pixels, while the drawing functions go on using
    // coordinates up to 22. Without an application object the ratio is 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return Image(pixmap);
}

void drawCircleSign(QPainter& p, const QColor& fill, bool plus)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setBrush(Qt::white);
    // Both bars centre on 11, the middle of the circle: 5.5 + 11 / 2 and 9.75 + 2.5 / 2.
    p.drawRect(QRectF(5.5, 9.75, 11, 2.5));
    if (plus)
        p.drawRect(QRectF(9.75, 5.5, 2.5, 11));
}

} // namespace

Image CellGlyphs::deleteControl()
{
    return drawn(QSize(22, 22), [](QPainter& p) { drawCircleSign(p, Color::rgb(255, 59, 48), false); });
}

Image CellGlyphs::insertControl()
{
    return drawn(QSize(22, 22), [](QPainter& p) { drawCircleSign(p, Color::rgb(76, 217, 100), true); });
}

Image CellGlyphs::reorderHandle()
{
    return drawn(QSize(22, 14), [](QPainter& p) {
        // The bars start at 1, 6.5 and 12; the last ends at 13.5, inside the height of 14.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(1, 1 + i * 5.5, 20, 1.5), Color::grey(170));
    });
}

Image CellGlyphs::accessory(TableViewCell::AccessoryType type)
{
    switch (type) {
    case TableViewCell::AccessoryType::DisclosureIndicator:
        return drawn(QSize(8, 13), [](QPainter& p) {
            // The pen reaches 1 to each side of the path, so points from 1.5 to 6.5 cover 0.5 to
            // 7.5 of the width of 8.
            p.setPen(QPen(Color::grey(199), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath path;
            path.moveTo(1.5, 1.5);
            path.lineTo(6.5, 6.5);
            path.lineTo(1.5, 11.5);
            p.drawPath(path);
        });
    case TableViewCell::AccessoryType::Checkmark:
        return drawn(QSize(14, 11), [](QPainter& p) {
            p.setPen(QPen(Color::rgb(0, 122, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath path;
            path.moveTo(1.5, 5.5);
            path.lineTo(5, 9);
            path.lineTo(12.5, 1.5);
            p.drawPath(path);
        });
    case TableViewCell::AccessoryType::DetailDisclosureButton:
        return drawn(QSize(22, 22), [](QPainter& p) {
            p.setPen(QPen(Color::rgb(0, 122, 255), 1.2));
            p.drawEllipse(QRectF(1, 1, 20, 20));
            p.setFont(Font::named("Georgia-Italic", 13));
            p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, QStringLiteral("i"));
        });
    case TableViewCell::AccessoryType::None:
        break;
    }
    return {};
}

} // namespace platform
