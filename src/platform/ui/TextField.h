#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TextFieldDelegate.h"

#include <QLineEdit>

namespace platform {

// A one-line text field that asks its delegate before each edit the user
// makes, tells it about Return, and keeps a first-responder flag of its own
// (focus may be missing in a window that is not active).
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);

    TextFieldDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    QString placeholder() const { return placeholderText(); }
    void setPlaceholder(const QString& text) { setPlaceholderText(text); }
    void setPlaceholderColor(const QColor& color);
    void setTextColor(const QColor& color);
    bool isSecureTextEntry() const { return echoMode() == QLineEdit::Password; }
    void setSecureTextEntry(bool secure);
    // Sets the text; a field not being edited shows its start, as after editing.
    void showText(const QString& text);

    bool isFirstResponder() const { return m_firstResponder; }
    bool becomeFirstResponder();
    void resignFirstResponder();

    // The edit that turns `before` into `after`, as a range of `before` and
    // the text that replaces it; an empty range and text when they match.
    static std::pair<TextRange, QString> editBetween(const QString& before, const QString& after);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    template <typename Apply>
    void editAskingDelegate(Apply apply);
    void beganEditing();
    void endedEditing();

    DelegatePointer<TextFieldDelegate> m_delegate;
    bool m_firstResponder = false;
};

} // namespace platform
