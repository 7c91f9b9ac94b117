#pragma once

// Digits typed on the keyboard as a person types them: each key goes to the
// window's focus widget.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Digits on the main row, or on the number pad with numberPad; '<' is
// Backspace.
inline void typeKeys(QWidget* window, const QString& keys, bool numberPad = false)
{
    for (const QChar key : keys) {
        QWidget* focus = window->focusWidget();
        ASSERT_TRUE(focus) << "nothing has the keyboard focus";
        if (key == '<')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else
            QTest::keyClick(focus, Qt::Key(Qt::Key_0 + key.digitValue()),
                            numberPad ? Qt::KeypadModifier : Qt::NoModifier);
    }
}
