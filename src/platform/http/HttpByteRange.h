#pragma once

#include <QByteArray>

namespace platform {

// The part of a file a request's "Range" header asks for. Only a single
// "bytes=" range is honoured; anything else asks for the whole file.
class HttpByteRange
{
public:
    enum class Kind { Whole, Part, Unsatisfiable };

    static HttpByteRange parse(const QByteArray& header, quint64 size);

    Kind kind() const { return m_kind; }
    quint64 first() const { return m_first; }
    quint64 length() const { return m_length; }
    // "bytes 0-99/1000" for a part, "bytes */1000" when unsatisfiable.
    QByteArray contentRange(quint64 size) const;

private:
    Kind m_kind = Kind::Whole;
    quint64 m_first = 0;
    quint64 m_length = 0;
};

} // namespace platform
