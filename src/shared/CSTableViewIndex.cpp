/*
 * Draws a column of letter labels and turns presses and drags on it into picks for the delegate.
 * Setting the delegate fetches the letters, sizes and centres the control and rebuilds the labels.
 * The letter height and area height must therefore be set first; changing them later does not lay
 * the column out again until the delegate is set once more.
 */
#include "shared/CSTableViewIndex.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TableView.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

CSTableViewIndex::CSTableViewIndex(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CSTableViewIndex::setTableViewIndexDelegate(CSTableViewIndexDelegate* delegate)
{
    m_delegate = delegate;
    m_letters = delegate ? delegate->tableViewIndexTitle(this) : QStringList();
    isLayedOut = false;
    // 26 letters of 14 points in an area of 500 give a height of 364 and a top of 68. A column
    // taller than its area gets a negative top and sticks out evenly at both ends.
    const int height = int(std::lround(m_letters.size() * m_letterHeight));
    const int top = int(std::floor((m_areaHeight - height) / 2.0));
    setGeometry(x(), top, width(), height);
    layoutSubviews();
}

QLabel* CSTableViewIndex::textLayerWithSize(qreal size, const QString& string, const QRect& frame)
{
    auto* layer = new QLabel(string, this);
    layer->setFont(platform::Font::named(QStringLiteral("HelveticaNeue"), size));
    layer->setAlignment(Qt::AlignCenter);
    layer->setGeometry(frame);
    QPalette palette = layer->palette();
    palette.setColor(QPalette::WindowText, platform::Color::grey(191));
    layer->setPalette(palette);
    // Presses must fall through to the control, whose coordinates the letter is worked out from.
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    return layer;
}

void CSTableViewIndex::layoutSubviews()
{
    if (isLayedOut)
        return;
    // The labels are children of this control, so clearing the list alone would leave the old
    // letters on screen.
    qDeleteAll(m_layers);
    m_layers.clear();
    const qreal fontSize = m_letterHeight >= 14 ? 12 : 11;
    for (int i = 0; i < m_letters.size(); ++i) {
        // Each top is rounded from the full product, so rounding errors do not add up: at 13.5
        // points the rows start at 0, 14 and 27.
        const QRect frame(0, int(std::lround(i * m_letterHeight)), width(), int(std::lround(m_letterHeight)));
        QLabel* layer = textLayerWithSize(fontSize, m_letters.at(i), frame);
        layer->show();
        m_layers.append(layer);
    }
    isLayedOut = true;
}

void CSTableViewIndex::sendEventToDelegate(const QPointF& position)
{
    // The letter height is 0 until it is set, and the division below needs a positive one.
    if (m_letters.isEmpty() || !(m_letterHeight > 0))
        return;
    // The point is first brought down to a whole number; the quotient's
    // fraction is dropped toward zero, so a touch just above the column
    // still picks the first letter.
    const double index = std::trunc(std::floor(position.y()) / m_letterHeight);
    // At 14 points, y 30.6 becomes 30 and picks index 2; y -3 gives 0, y -14 gives -1 and is
    // ignored. With 26 letters, y 364 gives 26, one past the last, and is ignored too.
    if (index < 0 || index > m_letters.size() - 1)
        return;
    if (CSTableViewIndexDelegate* delegate = m_delegate.get())
        delegate->tableViewIndex(this, int(index), m_letters.at(int(index)));
}

void CSTableViewIndex::scrollTableToSection(platform::TableView* table, int section)
{
    if (section < 0 || section >= table->numberOfSections())
        return;
    // The headers scroll with the rows: the section's header goes to the top,
    // so its letter shows.
    table->setContentOffset(QPoint(0, table->rectForHeaderInSection(section).top()));
}

void CSTableViewIndex::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // QWidget's own handler ignores the press; accepting it afterwards keeps it from going on to
    // the parent.
    event->accept();
    sendEventToDelegate(event->position());
}

void CSTableViewIndex::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        sendEventToDelegate(event->position());
    }
}

void CSTableViewIndex::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Letter rows follow the control's width.
    for (QLabel* layer : std::as_const(m_layers))
        layer->resize(width(), layer->height());
}
