/*
 * Draws a rounded ring around one control and keeps it in place by filtering that control's
 * events. mark() attaches the ring, follow() fits it after a move or resize, and clear() detaches
 * it when the control hides or loses the focus.
 */
#include "lock/FocusMark.h"

#include "platform/ui/Color.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int Margin = 4;
constexpr qreal Pen = 2.5;

} // namespace

FocusMark::FocusMark(QWidget* view)
    : QWidget(view)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The new focus widget is null when the focus leaves the application, and that clears the ring
    // too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_control && now != m_control)
            clear();
    });
}

void FocusMark::mark(QWidget* control)
{
    // Lets go of the previous control, so the ring filters one control at a time.
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = control;
    control->installEventFilter(this);
    follow();
    show();
    raise();
}

void FocusMark::clear()
{
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = nullptr;
    hide();
}

void FocusMark::follow()
{
    if (!m_control)
        return;
    // mapTo() needs the ring's parent to be an ancestor of the control. A 280x40 control at (20,
    // 50) gets a 288x48 ring at (16, 46).
    const QRect area(m_control->mapTo(parentWidget(), QPoint(0, 0)), m_control->size());
    setGeometry(area.adjusted(-Margin, -Margin, Margin, Margin));
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        case QEvent::Hide:
            clear();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(platform::Color::rgb(19, 216, 207), Pen));
    painter.setBrush(Qt::NoBrush);
    // Half the stroke falls outside the path, so the path moves in by 1.25 + 0.5 = 1.75 to keep
    // the stroke from being clipped.
    const qreal inset = Pen / 2 + 0.5;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
}
