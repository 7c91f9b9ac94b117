#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>
#include <variant>

namespace platform {

// One typed field value of a cloud record: text, integer, real or a time in
// whole milliseconds. Equality is exact and typed: the integer 5, the real
// 5.0 and the text "5" are three different values.
class CloudValue
{
public:
    enum class Type { Text, Integer, Real, Time };

    // The empty text.
    CloudValue() = default;
    CloudValue(const QString& text);
    CloudValue(const char* text);
    CloudValue(qint64 integer);
    CloudValue(int integer);
    CloudValue(double real);
    // Kept to the millisecond, in UTC; an invalid time is the epoch.
    CloudValue(const QDateTime& time);

    Type type() const;
    // Each reads its own type only: a default value for the others.
    QString toText() const;
    qint64 toInteger() const;
    double toReal() const;
    QDateTime toTime() const;

    bool operator==(const CloudValue& other) const;

    // The form stored by the record service ({"t": ...} and so on); absent
    // for JSON that is not one typed value.
    QJsonObject toJson() const;
    static std::optional<CloudValue> fromJson(const QJsonValue& json);
    // The same form written straight out as compact JSON text.
    void appendJsonText(QByteArray& out) const;

    // Equal values have equal keys; a real that is not a number has none,
    // since it equals nothing.
    std::optional<QByteArray> matchKey() const;

private:
    struct Time
    {
        qint64 msecs;
        bool operator==(const Time&) const = default;
    };
    std::variant<QString, qint64, double, Time> m_value;
};

// A record's fields by name.
using CloudFields = QMap<QString, CloudValue>;

// The fields in the service's form as compact JSON text, written straight
// out: a large upload writes thousands of them.
QByteArray fieldsToJsonText(const CloudFields& fields);
// Fields that are not one typed value are left out.
CloudFields fieldsFromJson(const QJsonObject& json);

} // namespace platform
