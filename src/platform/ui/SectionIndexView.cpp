/*
 * Draws a column of titles centred in the widget's height and turns presses and slides along it
 * into picked(). Painting and hit testing both use rowHeight() and topOffset(), so the title
 * picked is the one drawn there.
 */
#include "platform/ui/SectionIndexView.h"

#include "platform/ui/Font.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

constexpr qreal kMaxRowHeight = 16;

} // namespace

SectionIndexView::SectionIndexView(QWidget* parent)
    : QWidget(parent)
{
    setFont(Font::boldSystem(11));
}

void SectionIndexView::setTitles(const QStringList& titles)
{
    m_titles = titles;
    update();
}

void SectionIndexView::setColor(const QColor& color)
{
    m_color = color;
    update();
}

qreal SectionIndexView::rowHeight() const
{
    // Rows shrink to fit but don't grow past the maximum: 27 titles in a height of 480 get 16 each
    // and start at 24, while in 270 they get 10 each and start at 0.
    return m_titles.isEmpty() ? 0 : qMin(kMaxRowHeight, qreal(height()) / m_titles.size());
}

qreal SectionIndexView::topOffset() const
{
    return (height() - rowHeight() * m_titles.size()) / 2;
}

int SectionIndexView::indexAt(int y) const
{
    const qreal row = rowHeight();
    if (row <= 0)
        return -1;
    const int index = int((y - topOffset()) / row);
    // The test on y is needed because the cast rounds towards zero: with the top at 24 and rows of
    // 16, y 20 gives -0.25, which would become index 0.
    return (y >= topOffset() && index < m_titles.size()) ? index : -1;
}

void SectionIndexView::pickAt(int y)
{
    const int index = indexAt(y);
    // Sliding within one title emits it again on each move.
    if (index >= 0)
        emit picked(index, m_titles.at(index));
}

void SectionIndexView::mousePressEvent(QMouseEvent* event)
{
    pickAt(event->position().toPoint().y());
}

void SectionIndexView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position().toPoint().y());
}

void SectionIndexView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_color);
    painter.setFont(font());
    const qreal row = rowHeight();
    const qreal top = topOffset();
    for (int i = 0; i < m_titles.size(); ++i)
        painter.drawText(QRectF(0, top + i * row, width(), row), Qt::AlignCenter, m_titles.at(i));
}

} // namespace platform
