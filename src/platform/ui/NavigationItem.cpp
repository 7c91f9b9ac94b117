/*
 * Holds what a bar shows for one controller and emits changed when that is altered, passing on the
 * changes of its bar button items too. Setting a button goes in a fixed order: take links the new
 * item, the member is swapped, and release lets go of the old one.
 */
#include "platform/ui/NavigationItem.h"

#include "platform/ui/BarButtonItem.h"

#include <QVariant>

#include <utility>

namespace platform {

NavigationItem::NavigationItem(const QString& title, QObject* parent)
    : QObject(parent)
    , m_title(title)
{
}

void NavigationItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

BarButtonItem* NavigationItem::leftBarButtonItem() const
{
    return m_left;
}

BarButtonItem* NavigationItem::rightBarButtonItem() const
{
    return m_right;
}

// An item without a parent is adopted and marked, so that release can tell it from one that was
// given this parent by its maker. The unique connection keeps an item set twice, or on both sides,
// from reporting each change twice.
void NavigationItem::take(BarButtonItem* item)
{
    if (!item)
        return;
    if (!item->parent()) {
        item->setParent(this);
        item->setProperty("platform.adopted", true);
    }
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
}

// Must run after the member has been swapped: an old item still found in m_left or m_right is in
// use on the other side and stays. Only adopted items are deleted, and later rather than at once,
// since the replacement may come from a slot the old item is just calling.
void NavigationItem::release(BarButtonItem* old, BarButtonItem* replacement)
{
    if (!old || old == replacement || old == m_left || old == m_right)
        return;
    disconnect(old, nullptr, this, nullptr);
    if (old->parent() == this && old->property("platform.adopted").toBool())
        old->deleteLater();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item, bool animated)
{
    Q_UNUSED(animated)
    take(item);
    BarButtonItem* old = std::exchange(m_left, item);
    release(old, item);
    emit changed();
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item, bool animated)
{
    Q_UNUSED(animated)
    take(item);
    BarButtonItem* old = std::exchange(m_right, item);
    release(old, item);
    emit changed();
}

void NavigationItem::setBackTitle(const QString& title)
{
    m_backTitle = title;
    emit changed();
}

QString NavigationItem::backButtonCaption() const
{
    if (!m_backTitle.isEmpty())
        return m_backTitle;
    // With neither a back title nor a title, the caption is "Back", so it is never empty.
    return m_title.isEmpty() ? QStringLiteral("Back") : m_title;
}

void NavigationItem::setHidesBackButton(bool hides, bool animated)
{
    Q_UNUSED(animated)
    if (m_hidesBackButton == hides)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

} // namespace platform
