/*
 * Renders a widget with its children into an image; a null widget gives an empty image.
 */
#include "core/AppDelegate.h"

#include <QWidget>

platform::Image AppDelegate::m_imageWithView(QWidget* view) const
{
    if (!view)
        return {};
    return platform::Image(view->grab());
}
