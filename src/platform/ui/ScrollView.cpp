/*
 * Scrolls by moving one content widget inside the view: an offset of 100 puts that widget at -100.
 * Drags, the wheel, resizes and calls from code work out an offset and hand it to placeContent(),
 * which sets the content's frame at once or through ViewAnimation. Most routes pass the offset
 * through clamped() first, and paging adds settled() to pick a page. The content's move events
 * then come back through the event filter and become didScroll().
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/ViewAnimation.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace platform {

namespace {

// A drag this far (part of a page) turns the page even when released short of half.
constexpr double kPageTurnShare = 0.15;

int pageIndex(int offset, int pageSize)
{
    // Rounds to the nearest page: with pages of 320, offset 200 gives 1 and 150 gives 0. A view
    // without size gives 0 instead of a division by zero.
    return pageSize > 0 ? int(std::lround(double(offset) / pageSize)) : 0;
}

} // namespace

ScrollView::ScrollView(QWidget* parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
{
    // A mouse event this view gets stops here, so a drag doesn't also reach the views around it.
    setAttribute(Qt::WA_NoMousePropagation);
    m_content->installEventFilter(this);
}

void ScrollView::addSubview(QWidget* view)
{
    view->setParent(m_content);
    view->show();
}

QList<QWidget*> ScrollView::subviews() const
{
    return m_content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void ScrollView::removeAllSubviews()
{
    // subviews() returns a list of its own, so it stays whole while the deleted views drop out of
    // the content's children.
    qDeleteAll(subviews());
}

void ScrollView::setContentSize(const QSize& size)
{
    m_contentSize = size;
    // The new size must be stored first, since clamped() reads it; content that shrank pulls the
    // offset back.
    placeContent(clamped(contentOffset()), false);
}

QPoint ScrollView::contentOffset() const
{
    return -m_content->pos();
}

void ScrollView::setContentOffset(const QPoint& offset, bool animated)
{
    // Taken as given, without clamping, unlike the other routes.
    placeContent(offset, animated);
}

void ScrollView::scrollRectToVisible(const QRect& rect, bool animated)
{
    QPoint offset = ViewAnimation::frame(m_content).topLeft() * -1;
    const QRect shown(offset, size());
    if (rect.right() > shown.right())
        offset.setX(rect.right() - width() + 1);
    // Tested after the right edge, so a rect wider than the view ends up with its left edge
    // showing. The top edge wins over the bottom in the same way.
    if (rect.left() < offset.x())
        offset.setX(rect.left());
    if (rect.bottom() > shown.bottom())
        offset.setY(rect.bottom() - height() + 1);
    if (rect.top() < offset.y())
        offset.setY(rect.top());
    placeContent(clamped(offset), animated);
}

QPoint ScrollView::clamped(const QPoint& offset) const
{
    const int maxX = qMax(0, m_contentSize.width() - width());
    const int maxY = qMax(0, m_contentSize.height() - height());
    return QPoint(qBound(0, offset.x(), maxX), qBound(0, offset.y(), maxY));
}

QPoint ScrollView::settled(const QPoint& offset, const QPoint& drag) const
{
    // Each axis settles alone. With pages of 320, a drag from 0 to 60 still rounds to page 0, but
    // 60 is more than 48 (0.15 of 320), so it goes to page 1. A drag to 200 already rounds to page
    // 1 and gets no extra step.
    auto settle = [](int value, int start, int moved, int pageSize) {
        int page = pageIndex(value, pageSize);
        const int startPage = pageIndex(start, pageSize);
        if (page == startPage && std::abs(moved) > pageSize * kPageTurnShare)
            page += moved > 0 ? 1 : -1;
        return page * pageSize;
    };
    const QPoint start = offset - drag;
    return clamped(QPoint(settle(offset.x(), start.x(), drag.x(), width()),
                          settle(offset.y(), start.y(), drag.y(), height())));
}

void ScrollView::placeContent(const QPoint& offset, bool animated)
{
    // The widget is never smaller than the view, even when the content size is.
    const QRect frame(-offset, m_contentSize.expandedTo(size()));
    if (animated)
        ViewAnimation::animate(animationDuration, [&] { ViewAnimation::setFrame(m_content, frame); });
    else
        ViewAnimation::setFrame(m_content, frame);
}

void ScrollView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Animations are taken off before the offset is read, so the drag starts from where the
    // content then lies.
    ViewAnimation::removeAllAnimations(m_content);
    m_dragging = true;
    m_pressPos = event->position().toPoint();
    m_pressOffset = contentOffset();
}

void ScrollView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Counted from the press, not from the last move, so clamping at an edge leaves no error that
    // adds up.
    placeContent(clamped(m_pressOffset - (event->position().toPoint() - m_pressPos)), false);
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    const QPoint offset = clamped(m_pressOffset - (event->position().toPoint() - m_pressPos));
    if (m_paging)
        placeContent(settled(offset, offset - m_pressOffset), true);
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    QPoint delta = event->angleDelta();
    if (delta.x() == 0 && m_contentSize.width() > width() && m_contentSize.height() <= height())
        delta = QPoint(delta.y(), 0); // a plain wheel scrolls a content that is only wide
    if (delta.isNull())
        return;
    const QPoint target = ViewAnimation::frame(m_content).topLeft() * -1;
    if (m_paging) {
        auto step = [](int value) { return value < 0 ? 1 : (value > 0 ? -1 : 0); };
        const QPoint page(width(), height());
        const QPoint next(target.x() + step(delta.x()) * page.x(), target.y() + step(delta.y()) * page.y());
        // With no drag given, settled() just rounds to a page and never adds a step.
        placeContent(settled(clamped(next), QPoint()), true);
    } else {
        placeContent(clamped(target - delta / 2), false);
    }
    event->accept();
}

void ScrollView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent(clamped(contentOffset()), false);
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the widget itself reports a move whichever route caused it.
    if (watched == m_content && event->type() == QEvent::Move)
        emit didScroll();
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
