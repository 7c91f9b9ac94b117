/*
 * Checks how a CloudValue compares and how it survives being written as JSON text and read back.
 * Single values travel through throughJson, whole field maps through fieldsToJsonText and
 * fieldsFromJson, and the results are compared with what went in. Those comparisons rest on
 * equality being strict about type and value, which has its own test. NaN is checked apart with
 * isnan because it never equals itself.
 */
#include "platform/cloud/CloudValue.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::CloudValue;

namespace {

// The fallback lets a caller carry on after a failed read instead of using an empty optional.
// EXPECT is needed here because gtest's ASSERT macros only work in functions returning void.
CloudValue throughJson(const CloudValue& value)
{
    // As the service stores and returns it: JSON text.
    const QByteArray text = QJsonDocument(value.toJson()).toJson(QJsonDocument::Compact);
    const auto back = CloudValue::fromJson(QJsonDocument::fromJson(text).object());
    EXPECT_TRUE(back.has_value()) << text.constData();
    return back.value_or(CloudValue("missing"));
}

} // namespace

TEST(CloudValue, EqualityIsExactAndTyped)
{
    struct Case
    {
        CloudValue a, b;
        bool equal;
    };
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    // No tolerance is applied: 0.1 + 0.2 is 0.30000000000000004 and so differs from 0.3. The two
    // zeros differ in their bits yet are equal, so a key made from raw bits would break the
    // agreement checked below.
    const Case cases[] = {
        {CloudValue(5), CloudValue(qint64(5)), true},
        {CloudValue(5), CloudValue(5.0), false},
        {CloudValue(5), CloudValue("5"), false},
        {CloudValue(0.1 + 0.2), CloudValue(0.3), false},
        {CloudValue(-0.0), CloudValue(0.0), true},
        {CloudValue(when), CloudValue(when.addMSecs(1)), false},
        {CloudValue(when), CloudValue(qint64(1700000000123)), false},
        {CloudValue(""), CloudValue(QString()), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal);
        // Index keys agree with equality.
        EXPECT_EQ(c.a.matchKey() == c.b.matchKey(), c.equal);
    }
    EXPECT_FALSE(CloudValue(std::nan("")) == CloudValue(std::nan("")));
    // NaN equals nothing, so it has no key; with one, an index could find a record that equality
    // rejects.
    EXPECT_FALSE(CloudValue(std::nan("")).matchKey());
}

TEST(CloudValue, SurvivesTheServiceForm)
{
    // As a double, the largest qint64 would round up to 9223372036854775808, and JSON has no
    // number for infinity. 2.0 must stay a real though its value is whole. The time is before the
    // epoch, 1969-12-30T23:59:59.999Z.
    const CloudValue values[] = {
        CloudValue(std::numeric_limits<qint64>::max()),
        CloudValue(std::numeric_limits<qint64>::min()),
        CloudValue(0.1 + 0.2),
        CloudValue(1e300),
        CloudValue(-std::numeric_limits<double>::infinity()),
        CloudValue(QString::fromUtf8("naïve \"quoted\" \\ text")),
        CloudValue(QDateTime::fromMSecsSinceEpoch(-86400001, Qt::UTC)),
        CloudValue(2.0),
    };
    for (const CloudValue& value : values) {
        const CloudValue back = throughJson(value);
        EXPECT_EQ(back.type(), value.type());
        EXPECT_TRUE(back == value) << QJsonDocument(value.toJson()).toJson().constData();
    }
    EXPECT_TRUE(std::isnan(throughJson(CloudValue(std::nan(""))).toReal()));
}

TEST(CloudValue, TimeKeepsWholeMillisecondsInUtc)
{
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 20, 30, 456), Qt::OffsetFromUTC, 3600);
    const CloudValue value(local);
    // QDateTime compares instants, so 10:20:30.456 at +01:00 equals 09:20:30.456 UTC; only the
    // timeSpec check shows that the value was converted.
    EXPECT_EQ(value.toTime(), local);
    EXPECT_EQ(value.toTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(value.toText(), QString());
    EXPECT_EQ(value.toInteger(), 0);
}

TEST(CloudValue, MalformedServiceFieldsAreLeftOut)
{
    // Each bad field is dropped alone, without costing its neighbours. A field must be an object
    // with a single known tag and fitting content: 1.5 is no integer and "yesterday" no time.
    const QJsonObject json = QJsonDocument::fromJson(R"({
        "good": {"t": "kept"},
        "twoTags": {"t": "a", "i": 1},
        "fraction": {"i": 1.5},
        "unknownTag": {"x": 1},
        "bare": 5,
        "textTime": {"d": "yesterday"}
    })").object();
    const platform::CloudFields fields = platform::fieldsFromJson(json);
    EXPECT_EQ(fields.keys(), QStringList{"good"});
}

// Field maps go to the service and into the local copy as JSON text; read
// back, each gives the same fields.
TEST(CloudValue, FieldsWrittenAsJsonTextReadBackTheSame)
{
    using platform::CloudFields;
    // The space after \x1f ends the escape; without it the "e" of "end" would be taken as another
    // hex digit.
    const QString awkward = QString::fromUtf8("quote \" back \\ slash / tab \t line \n bell \x07 \x1f end ✓ 😀");
    const CloudFields cases[] = {
        {},
        {{"name", CloudValue("plain")}, {"empty", CloudValue("")}},
        {{"text", CloudValue(awkward)}, {awkward, CloudValue(1)}, {"", CloudValue("empty key")}},
        {{"max", CloudValue(std::numeric_limits<qint64>::max())},
         {"min", CloudValue(std::numeric_limits<qint64>::min())}},
        {{"a", CloudValue(0.1 + 0.2)}, {"b", CloudValue(1e300)}, {"c", CloudValue(2.0)}, {"d", CloudValue(-1.5e-300)},
         {"e", CloudValue(5e-324)}, {"f", CloudValue(std::numeric_limits<double>::infinity())},
         {"g", CloudValue(-std::numeric_limits<double>::infinity())}},
        {{"when", CloudValue(QDateTime::fromMSecsSinceEpoch(1797528211329, Qt::UTC))},
         {"before", CloudValue(QDateTime::fromMSecsSinceEpoch(-86400001, Qt::UTC))}},
    };
    for (const CloudFields& fields : cases) {
        const QByteArray text = platform::fieldsToJsonText(fields);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text.constData();
        ASSERT_TRUE(document.isObject()) << text.constData();
        EXPECT_EQ(document.object().size(), fields.size()) << text.constData();
        EXPECT_TRUE(platform::fieldsFromJson(document.object()) == fields) << text.constData();
    }
    const QByteArray notANumber = platform::fieldsToJsonText({{"n", CloudValue(std::nan(""))}});
    EXPECT_TRUE(std::isnan(platform::fieldsFromJson(QJsonDocument::fromJson(notANumber).object()).value("n").toReal()))
        << notANumber.constData();
}
