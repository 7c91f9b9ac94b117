/*
 * Gives list labels their font and text colour through one helper, which also lets mouse events
 * pass through the text to the widget beneath.
 */
#include "shared/ListCellLook.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QLabel>

namespace ListCellLook {

namespace {
void style(QLabel* label, const QFont& font, const QColor& colour)
{
    label->setFont(font);
    // Changing one role in a copy of the label's own palette leaves its other colours as they
    // were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}
} // namespace

QFont mainFont()
{
    return platform::Font::named(QStringLiteral("HelveticaNeue"), 16);
}

void styleMainLabel(QLabel* label)
{
    style(label, mainFont(), platform::Color::white());
}

void styleTipLabel(QLabel* label)
{
    style(label, platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 13), platform::Color::grey(159));
}

} // namespace ListCellLook
