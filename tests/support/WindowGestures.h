#pragma once

// What a person does through the window beyond taps: starting to scroll a
// table (a drag of the scroll bar's handle, or a turn of the mouse wheel
// over the rows) and typing over the focused field's text.
#include "platform/ui/TableView.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace WindowGestures {

enum class Gesture { DragScrollBar, TurnWheel };

inline const char* name(Gesture gesture)
{
    return gesture == Gesture::DragScrollBar ? "a drag of the scroll bar" : "a turn of the wheel";
}

// One notch of the mouse wheel, down, at point of the control, sent to the
// window as the mouse sends it: the window's hit-testing picks the widget,
// and a wheel that widget does not take goes on to the views it lies in.
inline void turnWheelDown(QWidget* control, QPoint point)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, point);
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QGuiApplication::instance()->notify(window->windowHandle(), &wheel);
}

// Scrolls the rows, at their top, down a little by the gesture.
inline void scrollDown(platform::TableView* table, Gesture gesture)
{
    QWidget* window = table->window();
    QWindow* handle = window->windowHandle();
    ASSERT_EQ(table->contentOffset().y(), 0) << "the rows start at their top";
    if (gesture == Gesture::DragScrollBar) {
        auto* bar = table->findChild<QScrollBar*>(QStringLiteral("scrollIndicator"));
        ASSERT_TRUE(bar && bar->isVisible()) << "the table is long enough to scroll";
        // With the rows at their top, the handle is at the bar's top.
        const QPoint onHandle(bar->width() / 2, 4);
        ASSERT_TRUE(WindowTaps::reachable(bar, onHandle));
        const QPoint start = bar->mapTo(window, onHandle);
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + QPoint(0, 20));
        QTest::mouseMove(handle, start + QPoint(0, 40));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(0, 40));
    } else {
        turnWheelDown(table, table->rect().center());
    }
    QCoreApplication::processEvents();
    EXPECT_GT(table->contentOffset().y(), 0) << "the rows scrolled";
}

// Types into the window, where its focus sends the keys: all of the
// focused field's text is replaced.
inline void retype(QWidget* window, const QString& text)
{
    QWindow* handle = window->windowHandle();
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(handle, c.toLatin1());
}

} // namespace WindowGestures
