/*
 * Draws a wheel of spokes whose brightest one moves on with a timer. Starting and stopping drive
 * both the timer and the visibility; a tick advances the step and asks for a repaint, in which
 * paintEvent() derives the opacity of a spoke from how far it lies behind the step.
 */
#include "platform/ui/ActivityIndicatorView.h"

#include <QPainter>

namespace platform {

namespace {
constexpr int Spokes = 12;
// Twelve steps of 80 ms make a full turn in 960 ms.
constexpr int StepMilliseconds = 80;
}

ActivityIndicatorView::ActivityIndicatorView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
    hide();
    m_timer.setInterval(StepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % Spokes;
        update();
    });
}

void ActivityIndicatorView::startAnimating()
{
    m_timer.start();
    show();
}

void ActivityIndicatorView::stopAnimating()
{
    m_timer.stop();
    if (m_hidesWhenStopped)
        hide();
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    if (hides && !isAnimating())
        hide();
}

void ActivityIndicatorView::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize ActivityIndicatorView::sizeHint() const
{
    return QSize(20, 20);
}

void ActivityIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(m_color, side / 10.0, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < Spokes; ++i) {
        // The spoke at the current step is brightest; the others fade behind it.
        const int age = (m_step - i + Spokes) % Spokes;
        QColor shade = m_color;
        // Falls from 1 at age 0 to 0.3125 at age 11, and replaces any alpha the colour had.
        shade.setAlphaF(1.0 - 0.75 * age / Spokes);
        pen.setColor(shade);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -side * 0.25), QPointF(0, -side * 0.45));
        // Turns the painter by 30 degrees, so the same line lands on the next spoke's place.
        painter.rotate(360.0 / Spokes);
    }
}

} // namespace platform
