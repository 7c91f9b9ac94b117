#include "edit/PasswordGenerator.h"

#include <QRandomGenerator>

#include <limits>

namespace {

const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kCapitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
const QString kSymbols = QStringLiteral("~!@#$%^&*()_-=+[{]};:,<.>/?'|");

} // namespace

QString PasswordGenerator::pool(bool digital, bool symbol, bool isCapital)
{
    QString characters = kLower;
    if (isCapital)
        characters += kCapitals;
    if (digital)
        characters += kDigits;
    if (symbol)
        characters += kSymbols;
    return characters;
}

// Rejection sampling: draws above the largest multiple of bound are drawn
// again, so every number below bound is equally likely.
quint32 PasswordGenerator::systemDraw(quint32 bound)
{
    if (bound < 2)
        return 0;
    const quint32 limit = std::numeric_limits<quint32>::max() - std::numeric_limits<quint32>::max() % bound;
    quint32 value = 0;
    do {
        value = QRandomGenerator::system()->generate();
    } while (value >= limit);
    return value % bound;
}

QString PasswordGenerator::generate(int length, const QString& pool, bool isRepeat, const Draw& draw)
{
    if (length < 1 || pool.isEmpty())
        return QString("");
    QString remaining = pool;
    QString result;
    if (!isRepeat)
        length = std::min(length, int(pool.size()));
    for (int i = 0; i < length; ++i) {
        // Without repeats the draw is from the characters not used yet: the
        // same outcome as drawing again on a repeat, without the loop.
        const QString& from = isRepeat ? pool : remaining;
        const int index = int(draw(quint32(from.size())));
        result += from.at(index);
        if (!isRepeat)
            remaining.remove(index, 1);
    }
    return result;
}

QString PasswordGenerator::doGetPassFirst_lettle(int lettle, bool digital, bool symbol, bool isRepeat, bool isCapital)
{
    return generate(lettle, pool(digital, symbol, isCapital), isRepeat, &PasswordGenerator::systemDraw);
}

int PasswordGenerator::lengthForSlider(float value)
{
    return int(value * 21.0f + 4.0f);
}
