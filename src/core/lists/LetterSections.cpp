#include "core/lists/LetterSections.h"

#include "core/model/Logitem.h"

#include <unicode/unorm2.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString otherSection = QStringLiteral("#");

bool isSectionLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

constexpr int otherPlace = 26;

// Four code units of the key from that place on, padded with zeros.
quint64 unitsOf(const QString& key, int from)
{
    quint64 units = 0;
    for (int i = from; i < from + 4; ++i)
        units = (units << 16) | (i < key.size() ? key.at(i).unicode() : 0u);
    return units;
}

// The canonical decomposition of text; text itself when it is one already,
// as nearly every name is.
QString decomposed(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const int32_t length = int32_t(text.size());
    if (U_FAILURE(status))
        return text.normalized(QString::NormalizationForm_D);
    if (unorm2_spanQuickCheckYes(nfd, units, length, &status) == length && U_SUCCESS(status))
        return text;
    QString out(length * 2 + 8, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        status = U_ZERO_ERROR;
        const int32_t written = unorm2_normalize(nfd, units, length, reinterpret_cast<UChar*>(out.data()),
                                                 int32_t(out.size()), &status);
        if (U_SUCCESS(status)) {
            out.truncate(written);
            return out;
        }
        if (status != U_BUFFER_OVERFLOW_ERROR)
            break;
        out.resize(written);
    }
    return text.normalized(QString::NormalizationForm_D);
}

struct Place
{
    quint64 prefix;
    quint32 index;
};

// Stable sort by prefix, a byte at a time from the lowest: no comparisons,
// so nothing for the processor to guess wrong. A byte that is the same in
// every place (the high bytes of ASCII code units) costs no pass.
void sortByPrefix(std::vector<Place>& places)
{
    if (places.size() < 2)
        return;
    constexpr int bytes = 8;
    std::array<std::array<size_t, 256>, bytes> starts {};
    for (const Place& place : places)
        for (int b = 0; b < bytes; ++b)
            ++starts[b][(place.prefix >> (8 * b)) & 0xFF];
    std::vector<Place> sorted;
    for (int b = 0; b < bytes; ++b) {
        std::array<size_t, 256>& start = starts[b];
        if (start[(places.front().prefix >> (8 * b)) & 0xFF] == places.size())
            continue;
        size_t sum = 0;
        for (size_t& count : start)
            sum += std::exchange(count, sum);
        sorted.resize(places.size());
        for (const Place& place : places)
            sorted[start[(place.prefix >> (8 * b)) & 0xFF]++] = place;
        places.swap(sorted);
    }
}

// Name order: by code unit of the canonical decomposition. The units the
// items carry decide most pairs; shorter keys are padded with zeros, so equal
// units need the full compare.
bool lessByName(const LetterSections::NamedItem& a, const LetterSections::NamedItem& b)
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    if (a.next != b.next)
        return a.next < b.next;
    return QStringView(a.name->key()).compare(QStringView(b.name->key()), Qt::CaseSensitive) < 0;
}

constexpr size_t handlesAhead = 8;

// Puts a handle on item at place at of list, which holds the last build's
// handles from there on: one on item already there stays, touching no count
// of references; otherwise made's copy, or a new one, takes the place, and
// the handle it takes the place of goes to displaced (an item still to come
// may be held by nothing else).
void placeHandle(LogitemList& list, size_t at, Logitem& item, LogitemList& displaced,
                 const std::shared_ptr<Logitem>* made = nullptr)
{
    if (at < list.size() && list[at].get() == &item)
        return;
    std::shared_ptr<Logitem> handle = made ? *made : item.handle<Logitem>();
    if (at < list.size()) {
        displaced.push_back(std::move(list[at]));
        list[at] = std::move(handle);
    } else {
        list.push_back(std::move(handle));
    }
}

} // namespace

LetterSections::Name LetterSections::nameOf(const QString& name)
{
    // Characters below U+00C0 have no decomposition: most names are their own
    // key, and keep no second one.
    QString key;
    for (QChar c : name) {
        if (c.unicode() >= 0xC0) {
            key = decomposed(name);
            if (key.isSharedWith(name))
                key = QString();
            break;
        }
    }
    const QString& keyText = key.isNull() ? name : key;
    const quint64 prefix = unitsOf(keyText, 0);
    const quint64 next = unitsOf(keyText, 4);
    return {name, std::move(key), prefix, next, sectionPlace(name)};
}

bool LetterSections::isLetter(const QString& text)
{
    return !text.isEmpty() && alphabet.contains(text.toUpper());
}

QString LetterSections::sectionLetter(const QString& name)
{
    const int place = sectionPlace(name);
    return place == otherPlace ? otherSection : QString(alphabet.at(place));
}

// The item's own key decides, so a section never disagrees with
// uppercaseFirstLetterOfName: a decomposed "E" + acute files under "E", a
// composed "É" under "#", and "ß", upper-cased with the whole name, under "S".
int LetterSections::sectionPlace(const QString& name)
{
    if (name.isEmpty())
        return otherPlace;
    // A plain ASCII start upper-cases on its own.
    const QChar first = name.at(0);
    const QChar key = first.unicode() < 0x80 ? first.toUpper() : Logitem::uppercaseFirstLetter(name).at(0);
    return isSectionLetter(key) ? key.unicode() - u'A' : otherPlace;
}

std::vector<letterOrderMode<Logitem>> LetterSections::build(std::vector<NamedItem>& items, LogitemList& list,
                                                            std::vector<letterOrderMode<Logitem>>&& previous)
{
    std::vector<letterOrderMode<Logitem>> sections;
    if (items.empty()) {
        list.clear();
        return sections;
    }

    // Sorting places with their prefixes, not the items themselves, keeps the
    // sort in a small array and moves each item once.
    std::vector<Place> order(items.size());
    for (quint32 i = 0; i < order.size(); ++i)
        order[i] = {items[i].prefix, i};
    sortByPrefix(order);
    // Places of one prefix, in the order the items came, go by name: their
    // next units, read beside the item, decide unless they tie too.
    for (size_t from = 0; from < order.size();) {
        size_t to = from + 1;
        while (to < order.size() && order[to].prefix == order[from].prefix)
            ++to;
        if (to - from > 1)
            std::stable_sort(order.begin() + qsizetype(from), order.begin() + qsizetype(to),
                             [&items](const Place& a, const Place& b) {
                                 return lessByName(items[a.index], items[b.index]);
                             });
        from = to;
    }

    // Reads the records in name order: each read is on its own, so many are
    // on their way at once.
    std::vector<NamedItem> sorted;
    sorted.reserve(items.size());
    for (const Place& place : order)
        sorted.push_back(items[place.index]);
    items.swap(sorted);

    // Buckets "A".."Z" then "#"; items arrive in name order, so every bucket
    // is in name order too. A list built again mostly holds the same items
    // at the same places: the list and each section are built over their
    // last handles, and a handle on the same item at the same place stays.
    std::vector<letterOrderMode<Logitem>> buckets(otherPlace + 1);
    for (letterOrderMode<Logitem>& section : previous)
        buckets[size_t(sectionPlace(section.charStr))].dataAarry.swap(section.dataAarry);
    std::vector<size_t> counts(buckets.size());
    for (const NamedItem& named : items)
        ++counts[size_t(named.section)];
    for (size_t place = 0; place < buckets.size(); ++place)
        buckets[place].dataAarry.reserve(counts[place]);
    list.reserve(items.size());
    std::fill(counts.begin(), counts.end(), 0);
    LogitemList displaced;
    for (size_t i = 0; i < items.size(); ++i) {
        // A handle to be made reads and writes the item's count of
        // references: asked for a few items ahead.
        if (const size_t ahead = i + handlesAhead; ahead < items.size()) {
            if (ahead >= list.size() || list[ahead].get() != items[ahead].item)
                items[ahead].item->prefetchHandle();
        }
        const NamedItem& named = items[i];
        const size_t place = size_t(named.section);
        placeHandle(list, i, *named.item, displaced);
        // A handle just made has its count at hand: the section copies it.
        placeHandle(buckets[place].dataAarry, counts[place]++, *named.item, displaced, &list[i]);
    }
    list.resize(items.size());
    for (size_t place = 0; place < buckets.size(); ++place) {
        letterOrderMode<Logitem>& bucket = buckets[place];
        bucket.dataAarry.resize(counts[place]);
        if (bucket.dataAarry.empty())
            continue;
        bucket.charStr = place == otherPlace ? otherSection : QString(alphabet.at(qsizetype(place)));
        bucket.num = qint64(bucket.dataAarry.size());
        sections.push_back(std::move(bucket));
    }
    return sections;
}
