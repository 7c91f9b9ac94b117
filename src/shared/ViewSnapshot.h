#pragma once

#include "platform/ui/Image.h"

class QWidget;

// The handed-over background: a screen stores a picture of its view here
// just before it opens the next screen, which shows it blurred behind it.
class ViewSnapshot
{
public:
    platform::Image m_cropViewImage() const { return m_cropImage; }
    void setM_cropViewImage(const platform::Image& image) { m_cropImage = image; }

    // A picture of the view as shown, at its size.
    static platform::Image m_imageWithView(QWidget* view);

private:
    platform::Image m_cropImage;
};
