#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TextFieldDelegate.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

namespace platform {

// A one-line text field that asks its delegate before each edit the user
// makes, tells it about Return, and keeps a first-responder flag of its own
// (focus may be missing in a window that is not active).
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // When a view beside the text shows.
    enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };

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

    // A view at the field's right edge. It lies over the field as the
    // field's sibling, not inside it, so a press on it reaches the view alone
    // and never starts the field's editing. The field keeps it in place and
    // shows it by its mode; the text stays clear of it while it shows.
    QWidget* rightView() const { return m_rightView; }
    void setRightView(QWidget* view);
    void setRightViewMode(ViewMode mode);

    bool isFirstResponder() const { return m_firstResponder; }
    bool becomeFirstResponder();
    void resignFirstResponder();

    // The edit that turns `before` into `after`, as a range of `before` and
    // the text that replaces it; an empty range and text when they match.
    static std::pair<TextRange, QString> editBetween(const QString& before, const QString& after);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    template <typename Apply>
    void editAskingDelegate(Apply apply);
    void beganEditing();
    void endedEditing();
    void placeRightView();

    DelegatePointer<TextFieldDelegate> m_delegate;
    bool m_firstResponder = false;
    QPointer<QWidget> m_rightView;
    std::optional<QPointF> m_clearPressAt;
    ViewMode m_rightViewMode = ViewMode::Always;
};

} // namespace platform
