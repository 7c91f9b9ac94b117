/*
 * Styles a search bar's text field and paints a plain background in place of the base's painting.
 * initData sets the texts and the colour that paintEvent later fills with, while layoutSubviews
 * puts the field's look back whenever its style sheet differs from ours.
 */
#include "browse/CustomSearchBar.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"

#include <QAction>
#include <QIcon>
#include <QPainter>

namespace {

const QColor textColour = platform::Color::rgb(19, 216, 207);

// The text colour repeats textColour and the background repeats the grey 50 of the palette, so
// change them together.
const QString fieldStyle = QStringLiteral(
    "QLineEdit { background: rgb(50, 50, 50); color: rgb(19, 216, 207); border: none; border-radius: 6px;"
    " padding: 0 4px; }");

} // namespace

CustomSearchBar::CustomSearchBar(QWidget* parent)
    : SearchBar(parent)
{
}

void CustomSearchBar::initData(const QColor& background)
{
    setShowsCancelButton(false);
    setPlaceholder(QStringLiteral("Enter item name, field, note to search"));
    setText(QString(""));
    textField()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    setBarTintColor(background);
    m_backgroundColour = background;
    update();
}

void CustomSearchBar::layoutSubviews()
{
    platform::TextField* field = textField();
    // The style sheet serves as the mark that the field is already styled, so repeated layout
    // passes skip this block.
    if (field->styleSheet() != fieldStyle) {
        field->setStyleSheet(fieldStyle);
        field->setFont(platform::Font::named(QStringLiteral("HelveticaNeue"), 14));
        field->setTextColor(textColour);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, textColour);
        palette.setColor(QPalette::Base, platform::Color::grey(50));
        field->setPalette(palette);
        // Adds to the hints already set, which keeps the no-uppercase hint from initData.
        field->setInputMethodHints(field->inputMethodHints() | Qt::ImhNoPredictiveText);
    }
    // The field's clear button shows our picture.
    if (auto* clear = field->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setIcon(QIcon(platform::Image::named(QStringLiteral("field_delete.png")).pixmap()));
    SearchBar::layoutSubviews();
}

// The base's paintEvent is not called; with a fully transparent colour, the initial value, nothing
// is drawn.
void CustomSearchBar::paintEvent(QPaintEvent*)
{
    // No tinted backdrop: only the bar's own background colour, if any.
    if (m_backgroundColour.alpha() > 0)
        QPainter(this).fillRect(rect(), m_backgroundColour);
}
