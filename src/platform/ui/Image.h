#pragma once

#include <QMargins>
#include <QPixmap>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

namespace platform {

// A picture with a size in points and, when stretchable, the caps that keep
// their size while the middle stretches (nine-slice drawing).
class Image
{
public:
    Image() = default;
    Image(const QPixmap& pixmap); // NOLINT: a pixmap is an image

    // The picture "name" from the image library (see ImageLibrary).
    static Image named(const QString& name);

    bool isNull() const { return m_pixmap.isNull(); }
    QSizeF size() const;
    const QPixmap& pixmap() const { return m_pixmap; }

    // The mobile stretchable form: the column right of leftCap and the row
    // below topCap stretch; a cap of 0 stretches that whole direction.
    Image stretchableImage(int leftCap, int topCap) const;
    Image resizableImage(const QMargins& capInsets) const;
    bool isStretchable() const { return m_stretchable; }
    QMargins capInsets() const { return m_caps; }

    // Fills target: stretched to it, or nine-sliced when stretchable.
    void draw(QPainter& painter, const QRectF& target) const;

private:
    QPixmap m_pixmap;
    QMargins m_caps;
    bool m_stretchable = false;
};

} // namespace platform
