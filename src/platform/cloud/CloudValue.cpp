/*
 * Holds one text, integer, real or time and converts it to and from a JSON object with a single
 * type tag, such as {"i":5}. toJson builds that form as Qt objects and appendJsonText writes it
 * straight to bytes, so the two must stay in step with each other and with fromJson. The field map
 * functions apply this to whole records, and matchKey turns a value into bytes that can be
 * compared for equality.
 */
#include "platform/cloud/CloudValue.h"

#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// appendJsonText spells these tags out in its literals, so changing one here means changing it
// there too.
const QString kText = QStringLiteral("t");
const QString kInteger = QStringLiteral("i");
const QString kReal = QStringLiteral("r");
const QString kTime = QStringLiteral("d");

// JSON has no NaN or infinity; those reals travel as text.
QJsonValue realToJson(double real)
{
    if (std::isfinite(real))
        return real;
    if (std::isnan(real))
        return QStringLiteral("nan");
    return real > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
}

std::optional<double> realFromJson(const QJsonValue& json)
{
    if (json.isDouble())
        return json.toDouble();
    // Only the three spellings realToJson writes are accepted; other text, and JSON of another
    // type, gives absent.
    const QString text = json.toString();
    if (text == QLatin1String("nan"))
        return std::nan("");
    if (text == QLatin1String("inf"))
        return INFINITY;
    if (text == QLatin1String("-inf"))
        return -INFINITY;
    return std::nullopt;
}

// A JSON number holding a whole value that fits 64 bits.
std::optional<qint64> integerFromJson(const QJsonValue& json)
{
    if (!json.isDouble())
        return std::nullopt;
    // The smallest 64-bit value doubles as the mark for "not a whole number". For 2.5 toInteger
    // returns that mark, the comparison with 2.5 fails and the result is absent; a JSON number
    // that really is the smallest value passes.
    const qint64 integer = json.toInteger(std::numeric_limits<qint64>::min());
    if (integer == std::numeric_limits<qint64>::min() && json.toDouble() != double(integer))
        return std::nullopt;
    return integer;
}

// The short escape of a character JSON strings may not hold as it is.
const char* namedEscape(uchar c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return nullptr;
    }
}

// A JSON string: quotes, backslashes and control characters escaped, the
// rest as UTF-8.
void appendJsonString(QByteArray& out, const QString& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    // Start of the run not yet copied. Plain characters are appended a run at a time when an
    // escape or the end is reached.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        // Unsigned, so the bytes of multi-byte UTF-8 characters are 0x80 or more and pass as
        // plain; as signed values they could fall below 0x20.
        const uchar c = uchar(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.constData() + plain, i - plain);
        plain = i + 1;
        if (const char* named = namedEscape(c)) {
            out += named;
        } else {
            const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
            out.append(escaped, sizeof escaped);
        }
    }
    out.append(utf8.constData() + plain, utf8.size() - plain);
    out += '"';
}

} // namespace

CloudValue::CloudValue(const QString& text) : m_value(text) {}
CloudValue::CloudValue(const char* text) : m_value(QString::fromUtf8(text)) {}
CloudValue::CloudValue(qint64 integer) : m_value(integer) {}
CloudValue::CloudValue(int integer) : m_value(qint64(integer)) {}
CloudValue::CloudValue(double real) : m_value(real) {}
// An invalid time is stored as 0, so toTime gives back the start of 1970 in UTC, not an invalid
// time.
CloudValue::CloudValue(const QDateTime& time) : m_value(Time{time.isValid() ? time.toMSecsSinceEpoch() : 0}) {}

CloudValue::Type CloudValue::type() const
{
    // Relies on Type listing its values in the same order as the variant's alternatives.
    return Type(m_value.index());
}

QString CloudValue::toText() const
{
    const auto* text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

qint64 CloudValue::toInteger() const
{
    const auto* integer = std::get_if<qint64>(&m_value);
    return integer ? *integer : 0;
}

double CloudValue::toReal() const
{
    const auto* real = std::get_if<double>(&m_value);
    return real ? *real : 0.0;
}

QDateTime CloudValue::toTime() const
{
    const auto* time = std::get_if<Time>(&m_value);
    return time ? QDateTime::fromMSecsSinceEpoch(time->msecs, Qt::UTC) : QDateTime();
}

bool CloudValue::operator==(const CloudValue& other) const
{
    return m_value == other.m_value;
}

QJsonObject CloudValue::toJson() const
{
    switch (type()) {
    case Type::Text:
        return {{kText, toText()}};
    case Type::Integer:
        return {{kInteger, toInteger()}};
    case Type::Real:
        return {{kReal, realToJson(toReal())}};
    case Type::Time:
        return {{kTime, std::get<Time>(m_value).msecs}};
    }
    return {};
}

void CloudValue::appendJsonText(QByteArray& out) const
{
    switch (type()) {
    case Type::Text:
        out += "{\"t\":";
        appendJsonString(out, toText());
        break;
    case Type::Integer:
        out += "{\"i\":";
        out += QByteArray::number(toInteger());
        break;
    case Type::Real: {
        const double real = toReal();
        out += "{\"r\":";
        // The shortest digits that read back as the same double are written. 3.0 becomes 3, and
        // the tag alone keeps it a real.
        if (std::isfinite(real))
            out += QByteArray::number(real, 'g', QLocale::FloatingPointShortest);
        else
            appendJsonString(out, realToJson(real).toString());
        break;
    }
    case Type::Time:
        out += "{\"d\":";
        out += QByteArray::number(std::get<Time>(m_value).msecs);
        break;
    }
    out += '}';
}

std::optional<CloudValue> CloudValue::fromJson(const QJsonValue& json)
{
    const QJsonObject object = json.toObject();
    // Exactly one entry is allowed, since the tag is that entry's key. An unknown tag or a value
    // that does not fit its tag, such as {"i":2.5}, ends at the absent result below.
    if (object.size() != 1)
        return std::nullopt;
    const QString tag = object.begin().key();
    const QJsonValue value = object.begin().value();
    if (tag == kText && value.isString())
        return CloudValue(value.toString());
    if (tag == kReal) {
        if (const auto real = realFromJson(value))
            return CloudValue(*real);
    }
    if (tag == kInteger) {
        if (const auto integer = integerFromJson(value))
            return CloudValue(*integer);
    }
    if (tag == kTime) {
        if (const auto msecs = integerFromJson(value))
            return CloudValue(QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC));
    }
    return std::nullopt;
}

std::optional<QByteArray> CloudValue::matchKey() const
{
    // The leading type digit keeps the integer 1 and the text "1" apart, as operator== does.
    QByteArray key(1, char('0' + m_value.index()));
    switch (type()) {
    case Type::Text:
        return key + toText().toUtf8();
    case Type::Integer:
        return key + QByteArray::number(toInteger());
    case Type::Time:
        return key + QByteArray::number(std::get<Time>(m_value).msecs);
    case Type::Real: {
        double real = toReal();
        // NaN equals nothing, not even itself, so it has no key.
        if (std::isnan(real))
            return std::nullopt;
        // The key is made of the raw bytes, and the two zeros differ in their sign bit; without
        // this step equal values would get different keys.
        if (real == 0.0)
            real = 0.0; // -0.0 equals 0.0
        char bytes[sizeof real];
        std::memcpy(bytes, &real, sizeof real);
        return key + QByteArray(bytes, sizeof real);
    }
    }
    return std::nullopt;
}

QByteArray fieldsToJsonText(const CloudFields& fields)
{
    QByteArray out;
    // Only a starting capacity; longer output still grows the array.
    out.reserve(2 + 48 * fields.size());
    out += '{';
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it != fields.begin())
            out += ',';
        appendJsonString(out, it.key());
        out += ':';
        it.value().appendJsonText(out);
    }
    out += '}';
    return out;
}

CloudFields fieldsFromJson(const QJsonObject& json)
{
    CloudFields fields;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // A field that cannot be read is left out and the others are kept.
        if (const auto value = CloudValue::fromJson(it.value()))
            fields.insert(it.key(), *value);
    }
    return fields;
}

} // namespace platform
