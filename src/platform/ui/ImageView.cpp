/*
 * Draws one of two pictures, placed by the content mode. The setters store their value and ask for
 * a repaint; paintEvent() then picks the picture with currentImage(), places it with targetRect()
 * and leaves the drawing to Image::draw().
 */
#include "platform/ui/ImageView.h"

#include <QPainter>

namespace platform {

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ImageView::ImageView(const Image& image, QWidget* parent)
    : ImageView(parent)
{
    m_image = image;
    // Only this constructor fits the view to its picture; setImage() leaves the size alone.
    sizeToFit();
}

void ImageView::setImage(const Image& image)
{
    m_image = image;
    update();
}

void ImageView::setHighlightedImage(const Image& image)
{
    m_highlightedImage = image;
    update();
}

void ImageView::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

Image ImageView::currentImage() const
{
    // Without a highlighted picture the normal one stays while highlighted.
    return (m_highlighted && !m_highlightedImage.isNull()) ? m_highlightedImage : m_image;
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    update();
}

void ImageView::setUserInteractionEnabled(bool enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void ImageView::sizeToFit()
{
    resize(sizeHint());
}

QSize ImageView::sizeHint() const
{
    // Follows the normal picture only, so highlighting does not change the size asked for.
    return m_image.isNull() ? QSize(0, 0) : m_image.size().toSize();
}

// Stretchable pictures fill the view whatever the mode. Otherwise a 40 by 20 picture in a 100 by
// 100 view becomes 100 by 50 with AspectFit, 200 by 100 with AspectFill, and stays 40 by 20 with
// Center, each centred.
QRectF ImageView::targetRect(const Image& image) const
{
    const QRectF bounds = rect();
    if (image.isStretchable() || m_contentMode == ContentMode::ScaleToFill)
        return bounds;
    QSizeF size = image.size();
    if (m_contentMode == ContentMode::AspectFit)
        size.scale(bounds.size(), Qt::KeepAspectRatio);
    else if (m_contentMode == ContentMode::AspectFill)
        size.scale(bounds.size(), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(bounds.center());
    return target;
}

void ImageView::paintEvent(QPaintEvent*)
{
    const Image image = currentImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_contentMode == ContentMode::AspectFill)
        painter.setClipRect(rect());
    image.draw(painter, targetRect(image));
}

} // namespace platform
