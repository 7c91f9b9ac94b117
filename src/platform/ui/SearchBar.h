#pragma once

#include <QWidget>

namespace platform {

class Button;
class TextField;

// A search field with an optional "Cancel" button at its right. Every change
// of the text, typed or set by code, is reported by textDidChange.
class SearchBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 44;

    explicit SearchBar(QWidget* parent = nullptr);

    TextField* textField() const { return m_textField; }
    Button* cancelButton() const { return m_cancelButton; }

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    bool showsCancelButton() const { return m_showsCancelButton; }
    void setShowsCancelButton(bool shows);
    void setBarTintColor(const QColor& color);

    // Places the field and the cancel button; runs on every resize.
    virtual void layoutSubviews();

signals:
    void textDidBeginEditing();
    void textDidChange(const QString& text);
    void cancelButtonClicked();
    void searchButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextField* m_textField;
    Button* m_cancelButton;
    bool m_showsCancelButton = false;
    QColor m_tintColor;
};

} // namespace platform
