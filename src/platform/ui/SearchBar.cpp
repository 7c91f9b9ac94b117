/*
 * Lays out a text field and a cancel button on a tinted bar and passes their signals on as its
 * own. The text lives in the field alone; text() and setText() go straight to it, so setting a
 * different text from code also emits textDidChange. Showing or hiding the button runs
 * layoutSubviews() again, which divides the width between the two.
 */
#include "platform/ui/SearchBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextField.h"

#include <QEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr int margin = 8;
constexpr int fieldHeight = 28;
constexpr int cancelWidth = 60;
} // namespace

SearchBar::SearchBar(QWidget* parent)
    : QWidget(parent)
    , m_textField(new TextField(this))
    , m_cancelButton(new Button(QStringLiteral("Cancel"), this))
    , m_tintColor(Color::grey(201))
{
    resize(320, Height);
    m_textField->setClearButtonEnabled(true);
    m_textField->installEventFilter(this);
    m_cancelButton->setTitleColor(Color::white());
    m_cancelButton->hide();
    connect(m_textField, &QLineEdit::textChanged, this, &SearchBar::textDidChange);
    connect(m_textField, &QLineEdit::returnPressed, this, &SearchBar::searchButtonClicked);
    connect(m_cancelButton, &Button::clicked, this, &SearchBar::cancelButtonClicked);
}

QString SearchBar::text() const
{
    return m_textField->text();
}

void SearchBar::setText(const QString& text)
{
    m_textField->setText(text);
}

QString SearchBar::placeholder() const
{
    return m_textField->placeholderText();
}

void SearchBar::setPlaceholder(const QString& placeholder)
{
    m_textField->setPlaceholderText(placeholder);
}

void SearchBar::setShowsCancelButton(bool shows)
{
    m_showsCancelButton = shows;
    layoutSubviews();
}

void SearchBar::setBarTintColor(const QColor& color)
{
    m_tintColor = color;
    update();
}

void SearchBar::layoutSubviews()
{
    // At width 320 the field runs from 8 to 312, or to 260 when the button takes the last 60. qMax
    // keeps the field's width from going negative on a very narrow bar.
    const int right = m_showsCancelButton ? width() - cancelWidth : width() - margin;
    m_textField->setGeometry(margin, (height() - fieldHeight) / 2, qMax(0, right - margin), fieldHeight);
    m_cancelButton->setGeometry(width() - cancelWidth, 0, cancelWidth, height());
    m_cancelButton->setVisible(m_showsCancelButton);
}

void SearchBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void SearchBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_tintColor);
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event)
{
    // A press counts as well as focus, so touching a field that already has focus is reported too.
    // One click can therefore emit this twice, and receivers must bear repeats.
    if (watched == m_textField && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        emit textDidBeginEditing();
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
