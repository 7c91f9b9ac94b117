#include "platform/ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace platform {

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
}

TextField::~TextField()
{
    delete m_rightView;
}

void TextField::setRightView(QWidget* view)
{
    if (view == m_rightView)
        return;
    delete m_rightView;
    m_rightView = view;
    placeRightView();
}

void TextField::setRightViewMode(ViewMode mode)
{
    m_rightViewMode = mode;
    placeRightView();
}

// Keeps the right view beside the field in its parent, just above the field
// in the stacking order, and shown as its mode and the editing say.
void TextField::placeRightView()
{
    if (!m_rightView)
        return;
    QWidget* parent = parentWidget();
    if (m_rightView->parentWidget() != parent)
        m_rightView->setParent(parent);
    if (!parent)
        return;
    const QObjectList siblings = parent->children();
    QWidget* above = nullptr;
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size() && !above; ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
        if (sibling && sibling != m_rightView)
            above = sibling;
    }
    if (above)
        m_rightView->stackUnder(above);
    else
        m_rightView->raise();

    const QRect field = geometry();
    m_rightView->move(field.right() + 1 - m_rightView->width(),
                      field.y() + (field.height() - m_rightView->height()) / 2);
    const bool wanted = m_rightViewMode == ViewMode::Always
                        || (m_rightViewMode == ViewMode::WhileEditing && m_firstResponder)
                        || (m_rightViewMode == ViewMode::UnlessEditing && !m_firstResponder);
    const bool shown = wanted && !isHidden();
    m_rightView->setVisible(shown);
    QMargins margins = textMargins();
    margins.setRight(shown ? m_rightView->width() : 0);
    setTextMargins(margins);
}

bool TextField::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    const bool handled = QLineEdit::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        placeRightView();
        break;
    default:
        break;
    }
    return handled;
}

void TextField::setPlaceholderColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::PlaceholderText, color);
    setPalette(p);
}

void TextField::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void TextField::setSecureTextEntry(bool secure)
{
    setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextField::becomeFirstResponder()
{
    if (m_firstResponder)
        return true;
    if (m_delegate && !m_delegate->textFieldShouldBeginEditing(this))
        return false;
    setFocus(Qt::OtherFocusReason);
    beganEditing();
    return true;
}

void TextField::resignFirstResponder()
{
    // The window's focus, also while the window is not active: it would hand
    // the focus back on activation.
    if (window()->focusWidget() == this)
        clearFocus();
    endedEditing();
}

void TextField::showText(const QString& text)
{
    setText(text);
    if (!m_firstResponder)
        setCursorPosition(0);
}

void TextField::beganEditing()
{
    if (m_firstResponder)
        return;
    m_firstResponder = true;
    placeRightView();
    if (m_delegate)
        m_delegate->textFieldDidBeginEditing(this);
}

void TextField::endedEditing()
{
    if (!m_firstResponder)
        return;
    m_firstResponder = false;
    // A field not being edited shows the start of its text.
    setCursorPosition(0);
    placeRightView();
    if (m_delegate)
        m_delegate->textFieldDidEndEditing(this);
}

// The window's activation hands its focus to a field nobody asked for (the
// first in the chain, or one focused while it was inactive): that field
// takes no keys, as nothing does until asked or tapped. A field being edited
// keeps its focus across a switch of windows.
void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason && !m_firstResponder) {
        clearFocus();
        return;
    }
    beganEditing();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        endedEditing();
}

// A press on the clear button focuses the field first, and a field that
// starts editing may be scrolled into view, taking the button from under the
// pointer before the release. A press and release at one place clear the
// field all the same.
bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                       || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    auto* button = mouse ? qobject_cast<QToolButton*>(watched) : nullptr;
    const QAction* action = button ? button->defaultAction() : nullptr;
    if (!action || action->objectName() != QLatin1String("_q_qlineeditclearaction"))
        return QLineEdit::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_clearPressAt = static_cast<QMouseEvent*>(event)->globalPosition();
        return true;
    }
    if (type == QEvent::MouseMove)
        return m_clearPressAt.has_value();
    if (!m_clearPressAt)
        return false;
    const QPointF moved = static_cast<QMouseEvent*>(event)->globalPosition() - *m_clearPressAt;
    m_clearPressAt.reset();
    if (moved.manhattanLength() <= QApplication::startDragDistance())
        button->click();
    return true;
}

std::pair<TextRange, QString> TextField::editBetween(const QString& before, const QString& after)
{
    const int shorter = int(qMin(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const TextRange range{prefix, int(before.size()) - prefix - suffix};
    return {range, after.mid(prefix, after.size() - prefix - suffix)};
}

// Lets the line edit make the edit, then puts the old text back while the
// delegate is asked, and keeps the new text only when it agrees.
template <typename Apply>
void TextField::editAskingDelegate(Apply apply)
{
    if (!m_delegate) {
        apply();
        return;
    }
    const QString before = text();
    const int cursorBefore = cursorPosition();
    const bool blocked = blockSignals(true);
    apply();
    const QString after = text();
    const int cursorAfter = cursorPosition();
    if (after == before) {
        blockSignals(blocked);
        return;
    }
    setText(before);
    setCursorPosition(cursorBefore);
    blockSignals(blocked);

    const auto [range, replacement] = editBetween(before, after);
    QPointer<TextField> self(this);
    const bool allowed = m_delegate->textField_shouldChangeCharactersInRange_replacementString(this, range,
                                                                                             replacement);
    if (!self || !allowed || text() != before)
        return;
    setText(after);
    setCursorPosition(cursorAfter);
    emit textEdited(after);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QPointer<TextField> self(this);
        if (m_delegate)
            m_delegate->textFieldShouldReturn(this);
        if (self)
            emit returnPressed();
        return;
    }
    editAskingDelegate([this, event] { QLineEdit::keyPressEvent(event); });
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    editAskingDelegate([this, event] { QLineEdit::inputMethodEvent(event); });
}

} // namespace platform
