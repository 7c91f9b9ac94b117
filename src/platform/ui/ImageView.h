#pragma once

#include "platform/ui/Image.h"

#include <QWidget>

namespace platform {

// Shows a picture, or its highlighted picture while highlighted. Like its
// mobile model it lets taps through to the view below unless told otherwise.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const Image& image, QWidget* parent = nullptr);

    Image image() const { return m_image; }
    void setImage(const Image& image);
    void setHighlightedImage(const Image& image);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // The picture drawn now.
    Image currentImage() const;

    void setContentMode(ContentMode mode);

    void setUserInteractionEnabled(bool enabled);
    // Sizes the view to its picture.
    void sizeToFit();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF targetRect(const Image& image) const;

    Image m_image;
    Image m_highlightedImage;
    bool m_highlighted = false;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
};

} // namespace platform
