/*
 * Turns a mobile font name into a QFont. The part before the first dash picks the families, cut
 * down to those installed, and the part after it picks weight and slant. The system fonts are
 * fixed names sent through the same path.
 */
#include "platform/ui/Font.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

struct StyleSuffix
{
    const char* suffix;
    QFont::Weight weight;
};

// Longest suffixes first so "UltraLight" is not read as "Light".
const StyleSuffix kSuffixes[] = {
    {"ultralight", QFont::ExtraLight}, {"thin", QFont::Thin},    {"light", QFont::Light},
    {"medium", QFont::Medium},         {"condensedbold", QFont::Bold},
    {"bold", QFont::Bold},             {"heavy", QFont::Black},  {"black", QFont::Black},
};

// Returns what follows the first dash in lower case: "HelveticaNeue-LightItalic" gives
// "lightitalic", and a name without a dash gives an empty style, which ends up as normal weight.
QString styleOf(const QString& name)
{
    const int dash = name.indexOf('-');
    return dash < 0 ? QString() : name.mid(dash + 1).toLower();
}

bool isFixedWidth(const QString& name)
{
    return name.section('-', 0, 0).compare("Courier", Qt::CaseInsensitive) == 0;
}

QStringList familiesFor(const QString& name)
{
    const QString base = name.section('-', 0, 0);
    QStringList wanted;
    // The mobile name has no space but the installed family does, so both spellings are tried.
    if (base.startsWith("HelveticaNeue", Qt::CaseInsensitive))
        wanted << "Helvetica Neue";
    if (!base.isEmpty())
        wanted << base;
    // Courier is seldom installed: the system's fixed-width face stands in,
    // so l, I, 1 and O, 0 stay apart.
    if (isFixedWidth(name))
        wanted << QFontDatabase::systemFont(QFontDatabase::FixedFont).families() << "DejaVu Sans Mono"
               << "Liberation Mono" << "Noto Mono";
    else
        wanted << "Helvetica" << "Arial" << "DejaVu Sans" << "Liberation Sans";

    QStringList present;
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        // A family can be wanted twice, as "Helvetica" is for the system font (as base name and as
        // fallback), but is listed once.
        if (installed.contains(family, Qt::CaseInsensitive) && !present.contains(family))
            present << family;
    }
    // May be empty; named() then keeps the default font's families.
    return present;
}

} // namespace

QFont::Weight Font::weightForName(const QString& name)
{
    const QString style = styleOf(name);
    for (const StyleSuffix& s : kSuffixes) {
        // Matched at the start of the style, so "bolditalic" is still Bold; the slant is read
        // separately in named().
        if (style.startsWith(QLatin1String(s.suffix)))
            return s.weight;
    }
    return QFont::Normal;
}

QFont Font::named(const QString& name, qreal size)
{
    QFont font;
    const QStringList families = familiesFor(name);
    if (!families.isEmpty())
        font.setFamilies(families);
    font.setStyleHint(isFixedWidth(name) ? QFont::Monospace : QFont::SansSerif);
    font.setWeight(weightForName(name));
    font.setItalic(styleOf(name).contains("italic"));
    // Qt refuses a pixel size of 0 or less, so tiny sizes become 1; 16.5 rounds to 17.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

QFont Font::system(qreal size)
{
    return named("Helvetica", size);
}

QFont Font::boldSystem(qreal size)
{
    return named("Helvetica-Bold", size);
}

} // namespace platform
