#include "shared/ListCellLook.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QLabel>

namespace ListCellLook {

namespace {
void style(QLabel* label, const QString& font, qreal size, const QColor& colour)
{
    label->setFont(platform::Font::named(font, size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}
} // namespace

void styleMainLabel(QLabel* label)
{
    style(label, QStringLiteral("HelveticaNeue"), 16, platform::Color::white());
}

void styleTipLabel(QLabel* label)
{
    style(label, QStringLiteral("HelveticaNeue-Light"), 13, platform::Color::grey(159));
}

} // namespace ListCellLook
