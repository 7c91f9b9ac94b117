/*
 * Wraps a pixmap with optional caps and draws it either stretched whole or as nine slices. Sizes
 * and caps are in points, while the pixmap is addressed in pixels, so draw() converts between them
 * with the device pixel ratio. Both stretchable forms return a changed copy and leave the original
 * alone.
 */
#include "platform/ui/Image.h"

#include "platform/ui/ImageLibrary.h"

#include <QPainter>
#include <QRectF>

namespace platform {

Image::Image(const QPixmap& pixmap)
    : m_pixmap(pixmap)
{
}

Image Image::named(const QString& name)
{
    return Image(ImageLibrary::imageNamed(name));
}

QSizeF Image::size() const
{
    return m_pixmap.deviceIndependentSize();
}

Image Image::stretchableImage(int leftCap, int topCap) const
{
    const QSizeF s = size();
    const int width = qRound(s.width());
    const int height = qRound(s.height());
    const int left = qBound(0, leftCap, width);
    const int top = qBound(0, topCap, height);
    // One column is left between the caps to stretch: width 21 with leftCap 10 gives a right cap
    // of 21 - 10 - 1 = 10. A left cap of 0 drops the right cap too, so the full width stretches.
    const int right = left > 0 ? qMax(0, width - left - 1) : 0;
    const int bottom = top > 0 ? qMax(0, height - top - 1) : 0;
    return resizableImage(QMargins(left, top, right, bottom));
}

Image Image::resizableImage(const QMargins& capInsets) const
{
    Image copy = *this;
    copy.m_caps = capInsets;
    copy.m_stretchable = true;
    return copy;
}

void Image::draw(QPainter& painter, const QRectF& target) const
{
    if (isNull() || target.isEmpty())
        return;
    // Without caps the nine slices would come down to the middle one, so the whole pixmap is drawn
    // at once.
    if (!m_stretchable || m_caps.isNull()) {
        painter.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
        return;
    }

    // Caps shrink together when the target is smaller than both of them.
    const qreal dpr = m_pixmap.devicePixelRatio();
    qreal left = m_caps.left(), right = m_caps.right();
    qreal top = m_caps.top(), bottom = m_caps.bottom();
    if (left + right > target.width()) {
        // Caps of 10 and 10 in a target 12 wide get f = 0.6 and become 6 each, leaving no middle.
        const qreal f = target.width() / (left + right);
        left *= f;
        right *= f;
    }
    if (top + bottom > target.height()) {
        const qreal f = target.height() / (top + bottom);
        top *= f;
        bottom *= f;
    }

    const qreal sw = m_pixmap.width(), sh = m_pixmap.height();
    // Source edges use the unshrunk caps in pixels: a cap of 10 points in a two-pixel-per-point
    // pixmap ends at pixel 20. Target edges use the shrunk caps in points.
    const qreal sx[4] = {0, m_caps.left() * dpr, sw - m_caps.right() * dpr, sw};
    const qreal sy[4] = {0, m_caps.top() * dpr, sh - m_caps.bottom() * dpr, sh};
    const qreal tx[4] = {target.left(), target.left() + left, target.right() - right, target.right()};
    const qreal ty[4] = {target.top(), target.top() + top, target.bottom() - bottom, target.bottom()};

    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF src(QPointF(sx[col], sy[row]), QPointF(sx[col + 1], sy[row + 1]));
            const QRectF dst(QPointF(tx[col], ty[row]), QPointF(tx[col + 1], ty[row + 1]));
            // A cap of 0 or a squeezed-out middle leaves empty slices, which are skipped.
            if (src.width() > 0 && src.height() > 0 && dst.width() > 0 && dst.height() > 0)
                painter.drawPixmap(dst, m_pixmap, src);
        }
    }
}

} // namespace platform
