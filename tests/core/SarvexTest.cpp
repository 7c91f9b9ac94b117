// Expected cipher texts were made with the openssl command line:
//   key=$(printf '<password>' | openssl dgst -sha256 -binary | xxd -p -c 64)
//   printf '<plain>' | openssl enc -aes-256-cbc -nosalt -K $key -iv 00000000000000000000000000000000 | base64 -w0
#include "core/Sarvex.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

struct KnownAnswer
{
    const char* name;
    const char* plain;
    const char* password;
    const char* text;
};

const KnownAnswer knownAnswers[] = {
    { "empty text is one block of padding", "", "master", "gR/h/lJqouO5/uevL6i1Zw==" },
    { "16 bytes gain a whole padding block", "0123456789abcdef", "master",
      "ddCG6TUlxSktU+U4HSuTAZFRAWFCtUxIR7adAsCgY+4=" },
    { "32 bytes give 64 characters without padding", "The quick brown fox jumps over t", "master",
      "rl95Xsa9zY+FrCGrwgvy1evlUvh+vlLP5bKro9lsOr56cn0qrb6a1F4nwqKEJB2o" },
    { "non-ASCII text and password", "Grüße, 日本 🔑", "pässwörd",
      "vSQPad83LUHsJQ5zGBdAEgpAy5PqT88Mjja+mpsfg0Y=" },
    { "empty password is a password", "hello", "", "VdlNFiXvcBnHSRQimcErSQ==" },
    { "password encrypted with itself", "correct horse", "correct horse", "A9/Y96cTHe4kImpzftwlgA==" },
};

class SarvexKnownAnswer : public ::testing::TestWithParam<KnownAnswer> {};

TEST_P(SarvexKnownAnswer, EncryptsToTheExpectedText)
{
    const KnownAnswer& c = GetParam();
    EXPECT_EQ(Sarvex::encrypt(utf8(c.plain), utf8(c.password)), utf8(c.text));
}

TEST_P(SarvexKnownAnswer, DecryptsBackToThePlainText)
{
    const KnownAnswer& c = GetParam();
    const std::optional<QString> plain = Sarvex::decrypt(utf8(c.text), utf8(c.password));
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->isNull());
    EXPECT_EQ(*plain, utf8(c.plain));
}

INSTANTIATE_TEST_SUITE_P(Table, SarvexKnownAnswer, ::testing::ValuesIn(knownAnswers),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct Decoding
{
    const char* name;
    const char* text;
    const char* password;
    const char* plain; // nullptr: nothing
};

const Decoding decodings[] = {
    { "line breaks and blanks are skipped", "ddCG6TUlxSktU+U4\r\nHSuT AZFRAWFC\ttUxIR7adAsCgY+4=", "master",
      "0123456789abcdef" },
    { "dashes, underscores and non-ASCII are skipped", "gR/h/-lJqo_uO5/uéevL€6i1Zw==", "master", "" },
    { "everything after the first = is ignored", "gR/h/lJqouO5/uevL6i1Zw==ddCG6TUlxSktU+U4", "master", "" },
    { "empty text holds no block", "", "master", nullptr },
    { "only foreign characters hold no block", " \n-_!", "master", nullptr },
    { "not a whole block", "AAAAAAAA", "master", nullptr },
    { "missing padding drops the last group", "gR/h/lJqouO5/uevL6i1Zw", "master", nullptr },
    { "wrong password", "gR/h/lJqouO5/uevL6i1Zw==", "Master", nullptr },
    { "wrong non-ASCII password", "vSQPad83LUHsJQ5zGBdAEgpAy5PqT88Mjja+mpsfg0Y=", "passwörd", nullptr },
    { "plain bytes FF FE 80 are not UTF-8", "QK5UjyNkEQZ7IfUVWfLTbQ==", "master", nullptr },
    { "overlong UTF-8", "9dqWQEigpbN7vkF+u4XLfg==", "master", nullptr },
    { "UTF-8 encoded surrogate", "y5DpSDx3UtHDRyyc52XQNA==", "master", nullptr },
    { "truncated UTF-8 sequence", "Y/JV5/mpqQOrUjSTaxzfXQ==", "master", nullptr },
};

class SarvexDecoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(SarvexDecoding, GivesThePlainTextOrNothing)
{
    const Decoding& c = GetParam();
    const std::optional<QString> plain = Sarvex::decrypt(utf8(c.text), utf8(c.password));
    if (c.plain) {
        ASSERT_TRUE(plain.has_value()) << c.name;
        EXPECT_EQ(*plain, utf8(c.plain)) << c.name;
    } else {
        EXPECT_FALSE(plain.has_value()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SarvexDecoding, ::testing::ValuesIn(decodings),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// QString::fromUtf8 drops a leading byte order mark; the cipher must not.
TEST(Sarvex, LeadingByteOrderMarkIsPartOfTheText)
{
    const QString plain = QStringLiteral("\uFEFFabc");
    const QString text = QStringLiteral("q5TvElBEW2sYqQQdPCiTgg==");
    EXPECT_EQ(Sarvex::encrypt(plain, QStringLiteral("master")), text);
    EXPECT_EQ(Sarvex::decrypt(text, QStringLiteral("master")), plain);
}

TEST(Sarvex, NoPlainTextOrNoPasswordEncryptsToTheEmptyText)
{
    for (const QString& text : { Sarvex::encrypt(QString(), QStringLiteral("master")),
                                 Sarvex::encrypt(QStringLiteral("hello"), QString()) }) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
}

TEST(Sarvex, NoPasswordDecryptsNothingEvenWhenTheEmptyPasswordWorks)
{
    const QString text = QStringLiteral("VdlNFiXvcBnHSRQimcErSQ==");
    ASSERT_EQ(Sarvex::decrypt(text, QStringLiteral("")), QStringLiteral("hello"));
    EXPECT_FALSE(Sarvex::decrypt(text, QString()).has_value());
    EXPECT_FALSE(Sarvex::data_decrypt(Sarvex::string_to_data(text), QString()).has_value());
    EXPECT_FALSE(Sarvex::data_encrypt(QByteArray("hello"), QString()).has_value());
}

TEST(Sarvex, DataFormIsTheRawCipherBytes)
{
    const QByteArray plain("\x00\x01\x02\xff\x80", 5);
    const QByteArray cipher = QByteArray::fromHex("54a703000b63657f383bd2eed64e304d");
    EXPECT_EQ(Sarvex::data_encrypt(plain, QStringLiteral("master")), cipher);
    EXPECT_EQ(Sarvex::data_decrypt(cipher, QStringLiteral("master")), plain);
    EXPECT_FALSE(Sarvex::data_decrypt(cipher, QStringLiteral("Master")).has_value());
}

TEST(Sarvex, DataFormTakesAnyBytesAndTheEmptyBuffer)
{
    const QString master = QStringLiteral("master");
    // The same cipher bytes that fail as text because they are not UTF-8.
    EXPECT_EQ(Sarvex::data_decrypt(Sarvex::string_to_data(QStringLiteral("QK5UjyNkEQZ7IfUVWfLTbQ==")), master),
              QByteArray("\xff\xfe\x80"));
    EXPECT_EQ(Sarvex::data_encrypt(QByteArray(""), master),
              Sarvex::string_to_data(QStringLiteral("gR/h/lJqouO5/uevL6i1Zw==")));
}

TEST(Sarvex, DataFormFailures)
{
    const QString master = QStringLiteral("master");
    EXPECT_FALSE(Sarvex::data_encrypt(QByteArray(), master).has_value());
    EXPECT_FALSE(Sarvex::data_decrypt(QByteArray(), master).has_value());
    EXPECT_FALSE(Sarvex::data_decrypt(QByteArray(""), master).has_value());
    EXPECT_FALSE(Sarvex::data_decrypt(QByteArray(15, 'a'), master).has_value());
    EXPECT_FALSE(Sarvex::data_decrypt(QByteArray(17, 'a'), master).has_value());
}

struct Base64Case
{
    const char* name;
    const char* text;
    QByteArray bytes;
};

const Base64Case base64Cases[] = {
    { "two padding characters", "AAEC/w==", QByteArray("\x00\x01\x02\xff", 4) },
    { "one padding character", "AAEC/4A=", QByteArray("\x00\x01\x02\xff\x80", 5) },
    { "foreign characters skipped", " AA\nEC-/_4A=", QByteArray("\x00\x01\x02\xff\x80", 5) },
    { "text after = ignored", "AAEC/4A=AAAA", QByteArray("\x00\x01\x02\xff\x80", 5) },
    { "unended last group dropped", "AAEC/4A", QByteArray("\x00\x01\x02", 3) },
    { "= with nothing pending", "AAEC=/4A=", QByteArray("\x00\x01\x02", 3) },
};

class SarvexBase64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(SarvexBase64, DecodesLeniently)
{
    const Base64Case& c = GetParam();
    EXPECT_EQ(Sarvex::string_to_data(utf8(c.text)), c.bytes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, SarvexBase64, ::testing::ValuesIn(base64Cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Sarvex, Base64EncodesWithPaddingAndNoLineBreaks)
{
    EXPECT_EQ(Sarvex::data_to_string(QByteArray("\x00\x01\x02\xff\x80", 5)), QStringLiteral("AAEC/4A="));
    const QString longText = Sarvex::data_to_string(QByteArray(200, '\xfb'));
    EXPECT_EQ(longText.size(), 268);
    EXPECT_FALSE(longText.contains(QLatin1Char('\n')));
    EXPECT_EQ(Sarvex::string_to_data(longText), QByteArray(200, '\xfb'));
}

TEST(Sarvex, EmptyBytesAndEmptyTextConvertToEmptyValues)
{
    const QString text = Sarvex::data_to_string(QByteArray(""));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(text.isNull());
    const QByteArray bytes = Sarvex::string_to_data(QStringLiteral(""));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(bytes.isNull());
}

// Keys are kept per password between calls; switching passwords must rekey.
TEST(Sarvex, AlternatingPasswordsAndDirectionsGiveTheSameResults)
{
    const QString master = QStringLiteral("master");
    const QString other = utf8("pässwörd");
    const QString empty = QStringLiteral("gR/h/lJqouO5/uevL6i1Zw==");
    const QString accented = QStringLiteral("vSQPad83LUHsJQ5zGBdAEgpAy5PqT88Mjja+mpsfg0Y=");
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Sarvex::decrypt(empty, master), QStringLiteral(""));
        EXPECT_FALSE(Sarvex::decrypt(empty, other).has_value());
        EXPECT_EQ(Sarvex::decrypt(accented, other), utf8("Grüße, 日本 🔑"));
        EXPECT_EQ(Sarvex::encrypt(QStringLiteral(""), master), empty);
        EXPECT_EQ(Sarvex::encrypt(utf8("Grüße, 日本 🔑"), other), accented);
        EXPECT_FALSE(Sarvex::decrypt(QStringLiteral("AAAA"), master).has_value());
        EXPECT_EQ(Sarvex::decrypt(QStringLiteral("ddCG6TUlxSktU+U4HSuTAZFRAWFCtUxIR7adAsCgY+4="), master),
                  QStringLiteral("0123456789abcdef"));
    }
}

TEST(Sarvex, OtherThreadsKeepTheirOwnKeys)
{
    const QString master = QStringLiteral("master");
    ASSERT_EQ(Sarvex::decrypt(QStringLiteral("gR/h/lJqouO5/uevL6i1Zw=="), master), QStringLiteral(""));
    std::optional<QString> fromThread;
    std::thread worker([&] {
        fromThread = Sarvex::decrypt(QStringLiteral("VdlNFiXvcBnHSRQimcErSQ=="), QStringLiteral(""));
    });
    worker.join();
    EXPECT_EQ(fromThread, QStringLiteral("hello"));
    EXPECT_EQ(Sarvex::decrypt(QStringLiteral("A9/Y96cTHe4kImpzftwlgA=="), QStringLiteral("correct horse")),
              QStringLiteral("correct horse"));
    EXPECT_EQ(Sarvex::decrypt(QStringLiteral("gR/h/lJqouO5/uevL6i1Zw=="), master), QStringLiteral(""));
}

} // namespace
