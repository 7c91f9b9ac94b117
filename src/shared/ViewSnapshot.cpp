/*
 * Renders a widget into an image; a null view gives a default-constructed image.
 */
#include "shared/ViewSnapshot.h"

#include <QWidget>

platform::Image ViewSnapshot::m_imageWithView(QWidget* view)
{
    if (!view)
        return {};
    return platform::Image(view->grab());
}
