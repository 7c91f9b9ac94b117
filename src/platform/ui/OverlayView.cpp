/*
 * Covers its host with a dimmed layer and keeps one panel in place on it, following the host's
 * size through an event filter. A tap counts as one on the background when both press and release
 * miss the panel. After holdKeyboard the overlay also steers the focus: keyboardStops lists the
 * widgets that Tab may reach, focusNextPrevChild moves among them, and keys that arrive at the
 * overlay itself end there.
 */
#include "platform/ui/OverlayView.h"

#include "platform/ui/TabRing.h"
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>


namespace platform {

OverlayView::OverlayView(QWidget* host)
    : QWidget(host)
    , m_host(host)
{
    setObjectName("overlay");
    if (host) {
        setGeometry(host->rect());
        // The host does not tell its children when it is resized, so eventFilter watches for it.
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
        // setParent hides a widget, so the panel has to be shown again.
        panel->show();
    }
    relayout();
}

void OverlayView::setPlacement(Placement placement)
{
    m_placement = std::move(placement);
    relayout();
}

// Without a placement the panel gets its size hint and is centred: a hint of 200 by 100 in an area
// of 320 by 480 lands at 60, 190. The hint is read only here, so a panel whose hint changes later
// needs another call.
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
    // The event is only observed; the host still gets it.
    return QWidget::eventFilter(watched, event);
}

// The first field takes the keys; with none the overlay itself does, so no
// button looks chosen before Tab chooses one.
void OverlayView::holdKeyboard()
{
    m_holdsKeyboard = true;
    // Lets a click on the dimmed area bring the focus to the overlay, so keys keep arriving here.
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
        // Tested against the overlay and not the screen, so the list is also right before the
        // overlay is shown.
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(this) && child->isEnabled())
            stops << child;
    }
    TabRing::sortByPlace(stops, this);
    return stops;
}

bool OverlayView::focusNextPrevChild(bool next)
{
    // A hidden overlay hands the focus on to its window.
    if (!m_holdsKeyboard || !isVisible())
        return QWidget::focusNextPrevChild(next);
    // With no widget to go to, the overlay takes the focus itself. Returning true tells Qt that
    // the move is done, which keeps it from looking for a widget outside the overlay.
    QWidget* to = TabRing::step(keyboardStops(), focusWidget(), next);
    (to ? to : this)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void OverlayView::keyPressEvent(QKeyEvent* event)
{
    if (!m_holdsKeyboard) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepting every key, also those not reported, stops Qt from passing it on to the parent.
    event->accept();
    // A button chosen with Tab takes its Return itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit returnPressed();
    else if (event->key() == Qt::Key_Escape)
        emit escapePressed();
}

// Without a panel the whole overlay is background.
bool OverlayView::isOnBackground(const QPoint& pos) const
{
    return !m_panel || !m_panel->geometry().contains(pos);
}

// Remembers where the press began, so that a drag from the panel out to the background, or the
// other way, is no tap.
void OverlayView::mousePressEvent(QMouseEvent* event)
{
    m_pressedOutside = isOnBackground(event->position().toPoint());
}

void OverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool outside = m_pressedOutside && isOnBackground(event->position().toPoint());
    // Cleared before the signal, so nothing here is touched after the slots have run.
    m_pressedOutside = false;
    if (outside)
        emit backgroundTapped();
}

void OverlayView::paintEvent(QPaintEvent*)
{
    // A fully transparent overlay paints nothing but still takes the taps.
    if (m_dim.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_dim);
}

} // namespace platform
