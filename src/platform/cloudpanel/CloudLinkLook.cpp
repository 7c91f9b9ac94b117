/*
 * Turns the link panel's colours and fonts into Qt style sheets and sets them on its widgets. Some
 * functions restyle a widget the caller already has; others make a new label, which belongs to the
 * parent passed in. Colours reach the style sheets as text through one shared helper. No state is
 * kept between calls, so a widget can be styled again later, as the message label is whenever its
 * text changes.
 */
#include "platform/cloudpanel/CloudLinkLook.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {

const QColor kCard = Color::grey(38);
const QColor kAccent = Color::rgb(19, 216, 207);
const QColor kButton = Color::rgb(19, 176, 168);
const QColor kNote = Color::grey(150);
const QColor kWarning = Color::rgb(255, 149, 0);

// Alpha is written on the 0 to 255 scale that QColor::alpha() gives, so an opaque QColor(19, 216,
// 207) becomes "rgba(19,216,207,255)".
QString css(const QColor& colour)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

QLabel* label(const QString& text, QWidget* parent, const QFont& font, const QColor& colour, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(colour)));
    return label;
}

} // namespace

QColor CloudLinkLook::background()
{
    return Color::grey(28);
}

void CloudLinkLook::styleCard(QFrame* card)
{
    // The selector uses the card's object name, so the name must be set before this call. Without
    // it the border would also go round the labels inside, because QLabel is itself a QFrame.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                            .arg(card->objectName(), css(kCard), css(Color::white(0.08))));
}

void CloudLinkLook::styleField(QLineEdit* field)
{
    field->setFont(Font::named(QStringLiteral("HelveticaNeue"), 15));
    field->setMinimumHeight(34);
    // %3 stands twice in the text and one argument fills both places, so the selection and the
    // focus border share the accent.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: white; border: 1px solid %2; "
                                        "border-radius: 5px; padding: 0 8px; selection-background-color: %3; "
                                        "selection-color: black; }"
                                        "QLineEdit:focus { border-color: %3; }"
                                        "QLineEdit:disabled { color: %4; }")
                             .arg(css(background()), css(Color::grey(80)), css(kAccent), css(Color::grey(120))));
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, Color::grey(105));
    field->setPalette(palette);
}

void CloudLinkLook::styleButton(QPushButton* button, bool primary)
{
    const QString face = primary ? QStringLiteral("HelveticaNeue-Medium") : QStringLiteral("HelveticaNeue");
    button->setFont(Font::named(face, 16));
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    // The secondary fill is the same grey as the disabled background, so disabling that button
    // dims only its text, while a primary button loses its colour too. darker(130) divides the
    // brightness by 1.3: the primary's strongest channel, 176, drops to about 135 when pressed.
    const QColor fill = primary ? kButton : Color::grey(58);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 6px; }"
                                         "QPushButton:pressed { background: %3; }"
                                         "QPushButton:focus { border: 2px solid %4; }"
                                         "QPushButton:disabled { background: %5; color: %6; }")
                              .arg(css(fill), css(Color::white()), css(fill.darker(130)), css(Color::white(0.85)),
                                   css(Color::grey(58)), css(Color::grey(120))));
}

QLabel* CloudLinkLook::title(const QString& text, QWidget* parent)
{
    return label(text, parent, Font::named(QStringLiteral("HelveticaNeue-Medium"), 18), kAccent, Qt::AlignCenter);
}

QLabel* CloudLinkLook::note(const QString& text, QWidget* parent)
{
    return label(text, parent, Font::named(QStringLiteral("HelveticaNeue"), 13), kNote, Qt::AlignCenter);
}

QLabel* CloudLinkLook::fieldLabel(const QString& text, QWidget* parent)
{
    QLabel* name = label(text, parent, Font::named(QStringLiteral("HelveticaNeue"), 14), Color::grey(200),
                         Qt::AlignLeft | Qt::AlignVCenter);
    // The shared helper turns wrapping on; a field's name stays on one line.
    name->setWordWrap(false);
    return name;
}

void CloudLinkLook::styleMessage(QLabel* message, bool problem)
{
    message->setFont(Font::named(QStringLiteral("HelveticaNeue"), 13));
    // Replaces the whole style sheet, so the warning colour of an earlier problem does not linger.
    // Alignment and wrapping are left to the caller.
    message->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(css(problem ? kWarning : kNote)));
}

} // namespace platform
