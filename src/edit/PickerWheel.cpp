/*
 * Draws a window of rows around m_selected and turns wheel, drag, tap and key input into row
 * changes. Row texts are not stored: painting asks m_source for them each time. Wheel, keys and
 * taps go through turn, which reports the row, while a drag uses the silent selectRow and reports
 * once on release.
 */
#include "edit/PickerWheel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

PickerWheel::PickerWheel(QWidget* parent)
    : QWidget(parent)
{
    // The arrow keys reach the wheel only while it has the focus, which it takes by click or Tab.
    setFocusPolicy(Qt::StrongFocus);
}

void PickerWheel::setRowCount(int count)
{
    m_rowCount = count;
    // A shorter list pulls the selection back to its last row, and an empty one to 0, without a
    // signal.
    m_selected = std::clamp(m_selected, 0, std::max(0, count - 1));
    update();
}

void PickerWheel::setRowSource(RowSource source)
{
    m_source = std::move(source);
    update();
}

void PickerWheel::setFont(const QFont& font)
{
    QWidget::setFont(font);
    update();
}

void PickerWheel::selectRow(int row)
{
    m_selected = std::clamp(row, 0, std::max(0, m_rowCount - 1));
    update();
}

// Steps past an end stop at the first or last row, and rowSelected is still sent then.
void PickerWheel::turn(int steps)
{
    if (m_rowCount == 0 || steps == 0)
        return;
    selectRow(m_selected + steps);
    emit rowSelected(m_selected);
}

void PickerWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const int middle = height() / 2;
    painter.setPen(QColor(255, 255, 255, 70));
    painter.drawLine(0, middle - kRowHeight / 2, width(), middle - kRowHeight / 2);
    painter.drawLine(0, middle + kRowHeight / 2, width(), middle + kRowHeight / 2);
    // One row more than half the visible ones, so that partly visible rows are drawn: a height of
    // 216 gives 4 on each side.
    const int around = height() / kRowHeight / 2 + 1;
    for (int offset = -around; offset <= around; ++offset) {
        const int row = m_selected + offset;
        if (row < 0 || row >= m_rowCount || !m_source)
            continue;
        const RowLook look = m_source(row);
        QColor colour = look.enabled ? QColor(Qt::white) : QColor(0, 0, 0, 128);
        // Rows fade with distance: 0.7 of their alpha next to the middle, 0.4 two away, then 0.25.
        if (offset != 0)
            colour.setAlphaF(colour.alphaF() * std::max(0.25, 1.0 - 0.3 * std::abs(offset)));
        painter.setPen(colour);
        const QRect band(4, middle - kRowHeight / 2 + offset * kRowHeight, width() - 8, kRowHeight);
        painter.drawText(band, int(m_alignment | Qt::AlignVCenter), look.title);
    }
}

void PickerWheel::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a notch, which add up here: three events of 50 give one step and
    // leave 30. The remainder keeps its sign, so turning back works alike.
    m_wheelRemainder += event->angleDelta().y();
    const int steps = m_wheelRemainder / 120;
    m_wheelRemainder %= 120;
    turn(-steps);
    event->accept();
}

void PickerWheel::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_dragStartY = int(event->position().y());
    m_dragStartRow = m_selected;
}

void PickerWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Counted from the start of the drag, so rounding does not add up. Dragging down 80 pixels
    // goes back two rows.
    selectRow(m_dragStartRow - (int(event->position().y()) - m_dragStartY) / kRowHeight);
}

void PickerWheel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const int moved = (int(event->position().y()) - m_dragStartY) / kRowHeight;
    if (moved != 0) {
        emit rowSelected(m_selected);
        return;
    }
    // A tap on a row above or below the middle band turns the wheel to it.
    const double fromMiddle = event->position().y() - height() / 2.0;
    // At height 216 a tap at y = 150 is 42 below the middle and turns one row on; a tap in the
    // middle band gives 0, which turn ignores.
    turn(int(std::lround(fromMiddle / kRowHeight)));
}

void PickerWheel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        turn(-1);
    else if (event->key() == Qt::Key_Down)
        turn(1);
    else
        QWidget::keyPressEvent(event);
}
