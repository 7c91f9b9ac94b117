#include "core/Base64Decoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <vector>

namespace {

const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

QByteArray decoded(const QString& text)
{
    std::vector<unsigned char> out(size_t(Base64Decoder::capacity(text.size())));
    const qsizetype length = Base64Decoder::decode(text, out.data());
    EXPECT_LE(length, qsizetype(out.size()));
    return QByteArray(reinterpret_cast<const char*>(out.data()), length);
}

// The lenient rules told another way: keep the alphabet up to the first "=";
// a last group of one character is dropped, and so is any unended group
// that no "=" closes.
QByteArray expected(const QString& text)
{
    QString kept;
    bool ended = false;
    for (QChar c : text) {
        if (c == QLatin1Char('=')) {
            ended = true;
            break;
        }
        if (alphabet.contains(c))
            kept.append(c);
    }
    const qsizetype rest = kept.size() % 4;
    if (rest == 1 || (rest > 0 && !ended))
        kept.chop(rest);
    return QByteArray::fromBase64(kept.toLatin1());
}

QString randomAlphabet(QRandomGenerator& random, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(int(random.bounded(alphabet.size()))));
    return text;
}

// Texts of every length around the sixteen-character steps, with their
// padding or without.
TEST(Base64Decoder, AlphabetTextsOfEveryLength)
{
    QRandomGenerator random(11);
    for (int length = 0; length <= 100; ++length) {
        const QString text = randomAlphabet(random, length);
        EXPECT_EQ(decoded(text), expected(text)) << length;
        const QString padded = text + QString(length % 4 == 2 ? 2 : length % 4 == 3 ? 1 : 0, QLatin1Char('='));
        EXPECT_EQ(decoded(padded), expected(padded)) << length;
        if (length % 4 == 0) {
            EXPECT_EQ(decoded(padded), QByteArray::fromBase64(text.toLatin1())) << length;
        }
    }
}

// Every kind of character outside the alphabet, at every place of a text
// long enough for three sixteen-character steps.
TEST(Base64Decoder, ForeignCharactersAnywhere)
{
    const char16_t foreign[] = { u' ', u'\n', u'\0', u'-', u'_', u'.', u'=', u'@', u'[', u'`', u'{',
                                 u'\x7f', u'\x80', u'\xab', u'\xff', u'\x100', u'\x12b', u'\x2b2f',
                                 u'\xd800', u'\xff0f', u'\xffff' };
    QRandomGenerator random(12);
    const QString base = randomAlphabet(random, 52);
    for (char16_t c : foreign) {
        for (int at = 0; at <= base.size(); ++at) {
            QString text = base;
            text.insert(at, QChar(c));
            EXPECT_EQ(decoded(text), expected(text)) << int(c) << " at " << at;
        }
    }
}

} // namespace
