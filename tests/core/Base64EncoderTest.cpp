#include "core/Base64Encoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

namespace {

// Every remainder of a group of three, and lengths that span many groups.
TEST(Base64Encoder, GivesTheTextQtGivesForEveryLength)
{
    QRandomGenerator random(5);
    for (qsizetype length = 0; length <= 70; ++length) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        const QString text
            = Base64Encoder::encode(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        EXPECT_EQ(text, QString::fromLatin1(bytes.toBase64())) << length << " bytes";
        EXPECT_FALSE(text.isNull());
    }
}

} // namespace
