/*
 * Records a widget with its caret and selection on construction, and puts them back in giveBack()
 * if the widget still exists and shows.
 */
#include "platform/ui/FocusReturn.h"

#include <QLineEdit>

namespace platform {

FocusReturn::FocusReturn(QWidget* focus)
    : m_widget(focus)
{
    if (auto* field = qobject_cast<QLineEdit*>(focus)) {
        m_textLength = int(field->text().size());
        m_cursor = field->cursorPosition();
        // This is -1 without a selection, which giveBack() takes as "restore the caret only".
        m_selectionStart = field->selectionStart();
        m_selectionLength = int(field->selectedText().size());
    }
}

void FocusReturn::giveBack() const
{
    if (!m_widget || !m_widget->isVisible())
        return;
    // Focus comes first, so the caret and selection set below overwrite whatever gaining it did to
    // them.
    m_widget->setFocus(Qt::OtherFocusReason);
    auto* field = qobject_cast<QLineEdit*>(m_widget.data());
    if (!field || field->text().size() != m_textLength)
        return;
    if (m_selectionStart < 0) {
        field->setCursorPosition(m_cursor);
        return;
    }
    // A selection made leftwards keeps the caret at its start.
    if (m_cursor == m_selectionStart)
        field->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
    else
        field->setSelection(m_selectionStart, m_selectionLength);
}

} // namespace platform
