#include "platform/ui/OverlayView.h"

#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

OverlayView::OverlayView(QWidget* host)
    : QWidget(host)
    , m_host(host)
{
    setObjectName("overlay");
    if (host) {
        setGeometry(host->rect());
        host->installEventFilter(this);
        Window::markAsOverlay(this);
    } else {
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        resize(Window::phoneSize(false));
    }
}

void OverlayView::setDimColor(const QColor& color)
{
    m_dim = color;
    update();
}

void OverlayView::setPanel(QWidget* panel)
{
    m_panel = panel;
    if (panel) {
        panel->setParent(this);
        panel->show();
    }
    relayout();
}

void OverlayView::setPlacement(Placement placement)
{
    m_placement = std::move(placement);
    relayout();
}

void OverlayView::relayout()
{
    if (m_host)
        setGeometry(m_host->rect());
    if (!m_panel)
        return;
    const QSize hint = m_panel->sizeHint();
    QRect place = m_placement ? m_placement(size(), hint) : QRect(QPoint(0, 0), hint);
    if (!m_placement)
        place.moveCenter(rect().center());
    m_panel->setGeometry(place);
}

bool OverlayView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        relayout();
    return QWidget::eventFilter(watched, event);
}

// The first field takes the keys; with none the overlay itself does, so no
// button looks chosen before Tab chooses one.
void OverlayView::holdKeyboard()
{
    m_holdsKeyboard = true;
    setFocusPolicy(Qt::StrongFocus);
    for (QWidget* stop : keyboardStops()) {
        if (!qobject_cast<QAbstractButton*>(stop)) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

// The fields and buttons Tab goes round, top to bottom and left to right.
QList<QWidget*> OverlayView::keyboardStops() const
{
    QList<QWidget*> stops;
    for (QWidget* child : findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(this) && child->isEnabled())
            stops << child;
    }
    std::stable_sort(stops.begin(), stops.end(), [this](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(this, QPoint(0, 0));
        const QPoint pb = b->mapTo(this, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return stops;
}

bool OverlayView::focusNextPrevChild(bool next)
{
    // A hidden overlay hands the focus on to its window.
    if (!m_holdsKeyboard || !isVisible())
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget*> stops = keyboardStops();
    if (stops.isEmpty()) {
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    const qsizetype at = stops.indexOf(focusWidget());
    const qsizetype count = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void OverlayView::keyPressEvent(QKeyEvent* event)
{
    if (!m_holdsKeyboard) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* chosen = qobject_cast<QAbstractButton*>(focusWidget());
    if (isReturn && chosen && isAncestorOf(chosen))
        chosen->click();
    else if (isReturn)
        emit returnPressed();
    else if (event->key() == Qt::Key_Escape)
        emit escapePressed();
}

bool OverlayView::isOnBackground(const QPoint& pos) const
{
    return !m_panel || !m_panel->geometry().contains(pos);
}

void OverlayView::mousePressEvent(QMouseEvent* event)
{
    m_pressedOutside = isOnBackground(event->position().toPoint());
}

void OverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool outside = m_pressedOutside && isOnBackground(event->position().toPoint());
    m_pressedOutside = false;
    if (outside)
        emit backgroundTapped();
}

void OverlayView::paintEvent(QPaintEvent*)
{
    if (m_dim.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_dim);
}

} // namespace platform
