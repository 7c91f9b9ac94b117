#pragma once

// A tap as a person makes it: at a point of a control, delivered to the
// window, whose own hit-testing decides which widget gets it. The tap fails,
// naming what stands in the way, when the point lies off the window, is
// clipped away by one of the control's ancestors, or is covered by another
// widget; only then is nothing delivered.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace WindowTaps {

// "ClassName 'objectName' "text" at (x, y w×h)" of a widget, in its window's
// coordinates.
inline std::string describe(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    std::string out = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        out += " '" + widget->objectName().toStdString() + "'";
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* field = qobject_cast<const QLineEdit*>(widget))
        text = field->text();
    if (!text.isEmpty())
        out += " \"" + text.left(40).toStdString() + "\"";
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    out += " at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + " " + std::to_string(widget->width()) +
           "x" + std::to_string(widget->height()) + ")";
    return out;
}

// The chain of a widget's ancestors below its window, innermost first.
inline std::string ancestry(const QWidget* widget)
{
    std::string out;
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        out += out.empty() ? "" : " < ";
        out += up->metaObject()->className();
        if (!up->objectName().isEmpty())
            out += " '" + up->objectName().toStdString() + "'";
    }
    return out.empty() ? "the window" : out;
}

// Why a tap at point (in the control's coordinates) would not reach the
// control; empty when it would.
inline std::string whyUnreachable(const QWidget* control, QPoint point)
{
    if (!control)
        return "there is no control";
    if (!control->isVisible())
        return describe(control) + " is not shown";
    QWidget* window = control->window();
    if (!window->windowHandle())
        return describe(control) + " is in a window that was never shown";
    if (!control->rect().contains(point))
        return "the point (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") lies outside " +
               describe(control);
    const QPoint at = control->mapTo(window, point);
    if (!window->rect().contains(at))
        return describe(control) + " lies off the window there, at (" + std::to_string(at.x()) + ", " +
               std::to_string(at.y()) + ")";
    for (QWidget* ancestor = control->parentWidget(); ancestor && ancestor != window;
         ancestor = ancestor->parentWidget()) {
        if (!ancestor->rect().contains(control->mapTo(ancestor, point)))
            return describe(control) + " is clipped away there by " + describe(ancestor);
    }
    QWidget* hit = window->childAt(at);
    if (!hit)
        hit = window;
    if (hit != control && !control->isAncestorOf(hit))
        return describe(control) + " is covered there by " + describe(hit) + ", inside " + ancestry(hit);
    return {};
}

// Whether a tap at point of the control would reach it; a failure names
// what stands in the way.
inline ::testing::AssertionResult reachable(const QWidget* control, QPoint point)
{
    const std::string why = whyUnreachable(control, point);
    if (why.empty())
        return ::testing::AssertionSuccess() << describe(control) << " is within reach";
    return ::testing::AssertionFailure() << why;
}
// The same at the control's centre.
inline ::testing::AssertionResult reachable(const QWidget* control)
{
    if (!control)
        return ::testing::AssertionFailure() << "there is no control";
    return reachable(control, control->rect().center());
}

// Presses and releases the left button at point of the control, through the
// window, once nothing stands in the way.
inline void tapAt(QWidget* control, QPoint point)
{
    const std::string why = whyUnreachable(control, point);
    if (!why.empty()) {
        ADD_FAILURE() << "a person cannot tap here: " << why;
        return;
    }
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, point));
}

// A tap at the control's centre.
inline void tap(QWidget* control)
{
    if (!control) {
        ADD_FAILURE() << "a person cannot tap here: there is no control";
        return;
    }
    tapAt(control, control->rect().center());
}

} // namespace WindowTaps
