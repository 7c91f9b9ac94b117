/*
 * Draws a centred row of dots, one for each page, and moves one page at a time when tapped. The
 * setters keep the current page within range and repaint without a signal; valueChanged comes only
 * from a tap that changes the page. Painting and tapping both use dotRect, so they agree on where
 * the dots are.
 */
#include "platform/ui/PageControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

constexpr qreal kDot = 7.0;
constexpr qreal kSpacing = 9.0;

} // namespace

PageControl::PageControl(QWidget* parent)
    : QWidget(parent)
{
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = qMax(0, pages);
    // Brings the current page back into range: on page 4 of 5, a cut to 3 pages moves it to 2.
    setCurrentPage(m_current);
    updateGeometry();
    update();
}

void PageControl::setCurrentPage(int page)
{
    // Pages count from 0; with no pages at all the current one is 0.
    const int bounded = m_pages > 0 ? qBound(0, page, m_pages - 1) : 0;
    if (bounded == m_current)
        return;
    m_current = bounded;
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color)
{
    m_currentTint = color;
    update();
}

QSize PageControl::sizeHint() const
{
    // Gaps lie only between dots: 3 pages take 3 * 7 + 2 * 9 = 39, and a margin of 9 on each side
    // makes 57.
    const qreal width = m_pages * kDot + qMax(0, m_pages - 1) * kSpacing;
    return QSize(int(width) + 2 * int(kSpacing), 37);
}

// At that width of 57 the row starts at 9, and the dots at 9, 25 and 41.
QRectF PageControl::dotRect(int page) const
{
    const qreal rowWidth = m_pages * kDot + qMax(0, m_pages - 1) * kSpacing;
    const qreal left = (width() - rowWidth) / 2;
    return QRectF(left + page * (kDot + kSpacing), (height() - kDot) / 2, kDot, kDot);
}

void PageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_pages; ++page) {
        painter.setBrush(page == m_current ? m_currentTint : m_tint);
        painter.drawEllipse(dotRect(page));
    }
}

// Only the side of the current dot matters, not which dot was hit: a tap to its right goes one
// page on, any other one page back. Past either end nothing happens and no signal is sent.
void PageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pages == 0 || !rect().contains(event->position().toPoint()))
        return;
    const qreal x = event->position().x();
    const qreal centre = dotRect(m_current).center().x();
    const int target = x > centre ? m_current + 1 : m_current - 1;
    if (target < 0 || target >= m_pages)
        return;
    setCurrentPage(target);
    emit valueChanged();
}

} // namespace platform
