#include "browse/LetterSections.h"

#include "core/model/Logitem.h"

#include <algorithm>

namespace {

const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString otherSection = QStringLiteral("#");

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

LetterSections::NamedItem LetterSections::named(const std::shared_ptr<Logitem>& item, const QString& name)
{
    return {item, name, name.normalized(QString::NormalizationForm_D)};
}

bool LetterSections::isLetter(const QString& text)
{
    return !text.isEmpty() && alphabet.contains(text.toUpper());
}

QString LetterSections::sectionLetter(const QString& name)
{
    if (name.isEmpty())
        return otherSection;
    // Plain ASCII start, not followed by a combining mark: no need to
    // compose or to upper-case the whole name.
    if (name.at(0).unicode() < 0x80 && (name.size() == 1 || name.at(1).unicode() < 0x300)) {
        const QChar first = name.at(0);
        return isAsciiLetter(first) ? QString(first.toUpper()) : otherSection;
    }
    // The whole name is upper-cased first, so "ß" goes under "S"; a composed
    // accented letter stays outside A to Z.
    const QString upper = name.normalized(QString::NormalizationForm_C).toUpper();
    const QChar first = upper.at(0);
    return isAsciiLetter(first) ? QString(first) : otherSection;
}

std::vector<letterOrderMode<Logitem>> LetterSections::build(std::vector<NamedItem>& items)
{
    std::vector<letterOrderMode<Logitem>> sections;
    if (items.empty())
        return sections;

    std::stable_sort(items.begin(), items.end(), [](const NamedItem& a, const NamedItem& b) {
        return QStringView(a.sortKey).compare(QStringView(b.sortKey), Qt::CaseSensitive) < 0;
    });

    // Buckets "A".."Z" then "#"; items arrive in name order, so every bucket
    // is in name order too.
    std::vector<letterOrderMode<Logitem>> buckets(alphabet.size() + 1);
    for (const NamedItem& named : items) {
        const QString letter = sectionLetter(named.name);
        const qsizetype place = letter == otherSection ? alphabet.size() : letter.at(0).unicode() - u'A';
        buckets[size_t(place)].dataAarry.push_back(named.item);
    }
    for (size_t place = 0; place < buckets.size(); ++place) {
        letterOrderMode<Logitem>& bucket = buckets[place];
        if (bucket.dataAarry.empty())
            continue;
        bucket.charStr = place < size_t(alphabet.size()) ? QString(alphabet.at(qsizetype(place))) : otherSection;
        bucket.num = qint64(bucket.dataAarry.size());
        sections.push_back(std::move(bucket));
    }
    return sections;
}
