/*
 * Holds what a bar button shows and does, announces changes of its look through changed(), and
 * runs a tap through trigger().
 */
#include "platform/ui/BarButtonItem.h"

#include <QWidget>

namespace platform {

BarButtonItem::BarButtonItem(const QString& title, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , m_title(title)
    , m_action(std::move(action))
{
}

BarButtonItem::BarButtonItem(const Image& image, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , m_image(image)
    , m_action(std::move(action))
{
}

BarButtonItem::BarButtonItem(QWidget* customView, QObject* parent)
    : QObject(parent)
    , m_customView(customView)
{
}

BarButtonItem::~BarButtonItem()
{
    // The item owns its view. The QPointer is null if the view was already deleted elsewhere, and
    // deleting null does nothing.
    delete m_customView.data();
}

void BarButtonItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void BarButtonItem::setImage(const Image& image)
{
    m_image = image;
    emit changed();
}

void BarButtonItem::setStyle(Style style)
{
    m_style = style;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void BarButtonItem::trigger()
{
    if (!m_enabled)
        return;
    // The action may delete this item, so triggered() is emitted only if the item outlived it.
    QPointer<BarButtonItem> self(this);
    if (m_action)
        m_action();
    if (self)
        emit triggered();
}

} // namespace platform
