#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Where the keyboard focus is: the widget and, in a line edit, the caret and
// the selection. Given back later, the widget takes the focus again with its
// caret and selection as they were, even when losing the focus moved them.
class FocusReturn
{
public:
    FocusReturn() = default;
    explicit FocusReturn(QWidget* focus);

    QWidget* widget() const { return m_widget; }
    // Focuses the widget when it shows and puts its caret and selection back,
    // unless its text has changed length meanwhile.
    void giveBack() const;

private:
    QPointer<QWidget> m_widget;
    int m_textLength = 0;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

} // namespace platform
