/*
 * Parses a Range header against the file's size into a first byte and a length, and writes the
 * matching Content-Range value. A range stays Whole unless parsing gets far enough to call it a
 * part or unsatisfiable.
 */
#include "platform/http/HttpByteRange.h"

#include <optional>

namespace platform {

namespace {

std::optional<quint64> number(const QByteArray& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // toULongLong alone would also take a sign, so "+5" is ruled out here.
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace

HttpByteRange HttpByteRange::parse(const QByteArray& header, quint64 size)
{
    HttpByteRange range;
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes="))
        return range;
    const QByteArray set = value.mid(6).trimmed();
    const qsizetype dash = set.indexOf('-');
    if (dash < 0 || set.contains(','))
        return range;
    const std::optional<quint64> start = number(set.left(dash).trimmed());
    const std::optional<quint64> end = number(set.mid(dash + 1).trimmed());

    quint64 first = 0;
    quint64 last = 0;
    if (start) {
        if (end && *end < *start)
            return range;
        first = *start;
        // With 1000 bytes, "bytes=900-2000" is cut to 900-999.
        last = end ? std::min(*end, size - 1) : size - 1;
    } else if (end) {
        if (*end == 0) {
            range.m_kind = Kind::Unsatisfiable;
            return range;
        }
        // "bytes=-300" of 1000 bytes starts at 700; a suffix longer than the file starts at 0.
        first = size - std::min(*end, size);
        last = size - 1;
    } else {
        return range;
    }
    // For an empty file size - 1 has wrapped round, so this must precede any use of last.
    if (size == 0 || first >= size) {
        range.m_kind = Kind::Unsatisfiable;
        return range;
    }
    range.m_kind = Kind::Part;
    range.m_first = first;
    range.m_length = last - first + 1;
    return range;
}

QByteArray HttpByteRange::contentRange(quint64 size) const
{
    // The end is inclusive: first 700 and length 300 give 700-999.
    if (m_kind == Kind::Part)
        return "bytes " + QByteArray::number(m_first) + '-' + QByteArray::number(m_first + m_length - 1)
            + '/' + QByteArray::number(size);
    return "bytes */" + QByteArray::number(size);
}

} // namespace platform
