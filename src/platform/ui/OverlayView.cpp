#include "platform/ui/OverlayView.h"

#include "platform/ui/Window.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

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
