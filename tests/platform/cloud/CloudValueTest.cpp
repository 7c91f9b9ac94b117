#include "platform/cloud/CloudValue.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::CloudValue;

namespace {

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
    EXPECT_FALSE(CloudValue(std::nan("")).matchKey());
}

TEST(CloudValue, SurvivesTheServiceForm)
{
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
    EXPECT_EQ(value.toTime(), local);
    EXPECT_EQ(value.toTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(value.toText(), QString());
    EXPECT_EQ(value.toInteger(), 0);
}

TEST(CloudValue, MalformedServiceFieldsAreLeftOut)
{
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
