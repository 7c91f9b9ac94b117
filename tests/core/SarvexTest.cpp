// Expected cipher texts were made with the openssl command line:
//   key=$(printf '<password>' | openssl dgst -sha256 -binary | xxd -p -c 64)
//   printf '<plain>' | openssl enc -aes-256-cbc -nosalt -K $key -iv 00000000000000000000000000000000 | base64 -w0
#include "core/Sarvex.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <openssl/evp.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>

namespace {

// Checks a password-based cipher from the outside: AES-256-CBC under the SHA-256 of the password's
// UTF-8 bytes, from a zero IV, with base64 as the text form. Tables feed parameterized tests for
// known cipher texts, lenient base64 and strict UTF-8; later tests compare with freshCipher, which
// calls OpenSSL directly with a new context per value. Null means that nothing was given, while
// empty is real data, and a refused decryption comes back as an empty optional. Because the cipher
// keeps keys and a context between calls, several tests mix values on purpose to see that none
// depends on the one before.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// One row serves both directions: encrypting plain must give text, and decrypting text must give
// plain. An exact comparison is possible because neither a salt nor a random IV goes into the
// cipher text.
struct KnownAnswer
{
    const char* name;
    const char* plain;
    const char* password;
    const char* text;
};

// Padding adds 1 to 16 bytes, never none, so the lengths sit on the block edge. 0 bytes become 16
// and then 24 base64 characters; 16 become 32 and then 44; 32 become 48, which divides by 3 and so
// gives 64 characters with no = at the end.
const KnownAnswer knownAnswers[] = {
    { "empty text is one block of padding", "", "master", "gR/m/mPnpaS8/rcrQ2w9Xq==" },
    { "16 bytes gain a whole padding block", "0123456789abcdef", "master",
      "ddCG6TUlxSktU+U4HSuTAZFRAWFCtUxIR7adAsCgY+4=" },
    { "32 bytes give 64 characters without padding", "The quick brown fox jumps over t", "master",
      "rl95Xsa9zY+FrCGrwgvy1evlUvh+vlLP5bKro9lsOr56cn0qrb6a1F4nwqKEJB2o" },
    { "non-ASCII text and password", "Grüße, 日本 🔑", "pässwörd",
      "vSBBcv91IEKsXG7bKUzINtyBk8FtC29Fzce+cudmg6I=" },
    { "empty password is a password", "hello", "", "VdlNFiXvcBnHSRQimcErSQ==" },
    { "password encrypted with itself", "correct horse", "correct horse", "A9/B09jOFv3lRzlqaauqhY==" },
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
    // The empty plain text has to come back empty and not null. The comparison below cannot tell,
    // because Qt treats a null string and an empty one as equal.
    EXPECT_FALSE(plain->isNull());
    EXPECT_EQ(*plain, utf8(c.plain));
}

// gtest takes only letters, digits and underscores in these names, so the row's index is used and
// not its descriptive name: the first row runs as case0. A row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Table, SarvexKnownAnswer, ::testing::ValuesIn(knownAnswers),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct Decoding
{
    const char* name;
    const char* text;
    const char* password;
    const char* plain; // nullptr: nothing
};

// Foreign characters are skipped, the first = ends the text and an unfinished group is dropped.
// The row without its == has 22 characters: five groups of four make 15 bytes, the other two
// characters are lost, and 15 bytes are not a whole block. Nothing in the cipher text names its
// key, so a wrong password shows only in what the decrypted bytes look like. The rows at the end
// are about plain bytes that are not UTF-8; the first of them decrypts without trouble as raw
// bytes in a later test.
const Decoding decodings[] = {
    { "line breaks and blanks are skipped", "ddCG6TUlxSktU+U4\r\nHSuT AZFRAWFC\ttUxIR7adAsCgY+4=", "master",
      "0123456789abcdef" },
    { "dashes, underscores and non-ASCII are skipped", "gR/h/-lJqo_uO5/uéevL€6i1Zw==", "master", "" },
    { "everything after the first = is ignored", "gR/m/mPnpaS8/rcrQ2w9Xq==ddCG6TUlxSktU+U4", "master", "" },
    { "empty text holds no block", "", "master", nullptr },
    { "only foreign characters hold no block", " \n-_!", "master", nullptr },
    { "not a whole block", "AAAAAAAA", "master", nullptr },
    { "missing padding drops the last group", "gR/h/lJqouO5/uevL6i1Zw", "master", nullptr },
    { "wrong password", "gR/m/mPnpaS8/rcrQ2w9Xq==", "Master", nullptr },
    { "wrong non-ASCII password", "vSBBcv91IEKsXG7bKUzINtyBk8FtC29Fzce+cudmg6I=", "passwörd", nullptr },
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
    // An expected empty string is a success and an expected nullptr a refusal, so the two must not
    // share a branch.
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
    // In UTF-8 the mark is the three bytes EF BB BF, so with abc it makes six bytes and fits one
    // block. If it were dropped when encrypting, the cipher text would differ; if dropped when
    // decrypting, one character would be lacking.
    const QString plain = QStringLiteral("\uFEFFabc");
    const QString text = QStringLiteral("q5TvElBEW2sYqQQdPCiTgg==");
    EXPECT_EQ(Sarvex::encrypt(plain, QStringLiteral("master")), text);
    EXPECT_EQ(Sarvex::decrypt(text, QStringLiteral("master")), plain);
}

TEST(Sarvex, NoPlainTextOrNoPasswordEncryptsToTheEmptyText)
{
    // A null plain text and a null password are each tried alone. encrypt returns a bare QString
    // and has no empty optional to refuse with, so the sign of a refusal is a text that is empty
    // but not null.
    for (const QString& text : { Sarvex::encrypt(QString(), QStringLiteral("master")),
                                 Sarvex::encrypt(QStringLiteral("hello"), QString()) }) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
}

TEST(Sarvex, NoPasswordDecryptsNothingEvenWhenTheEmptyPasswordWorks)
{
    // This is hello under the empty password. The first check proves the text good, so the
    // refusals after it can come only from the password being null.
    const QString text = QStringLiteral("VdlNFiXvcBnHSRQimcErSQ==");
    ASSERT_EQ(Sarvex::decrypt(text, QStringLiteral("")), QStringLiteral("hello"));
    EXPECT_FALSE(Sarvex::decrypt(text, QString()).has_value());
    EXPECT_FALSE(Sarvex::data_decrypt(Sarvex::string_to_data(text), QString()).has_value());
    EXPECT_FALSE(Sarvex::data_encrypt(QByteArray("hello"), QString()).has_value());
}

TEST(Sarvex, DataFormIsTheRawCipherBytes)
{
    // The length is given because the first byte is zero: a length measured from the literal would
    // stop right there.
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
    // An empty buffer that is not null is a value like another. It becomes one block of nothing
    // but padding, the same 16 bytes as for the empty text.
    EXPECT_EQ(Sarvex::data_encrypt(QByteArray(""), master),
              Sarvex::string_to_data(QStringLiteral("gR/m/mPnpaS8/rcrQ2w9Xq==")));
}

TEST(Sarvex, DataFormFailures)
{
    const QString master = QStringLiteral("master");
    // Null is refused in both directions. The empty buffer encrypts but does not decrypt, since a
    // cipher text has at least one block; 15 and 17 bytes lie just on either side of one.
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
    // Held with its length, as the bytes contain zeros that would end a C string.
    QByteArray bytes;
};

// In AAEC/4A the first four characters give 00 01 02, and the three left over are dropped although
// they carry two more bytes. In AAEC=/4A= the = falls between two groups: it adds no byte but
// still ends the reading.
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
    // 200 bytes are 66 groups of three with two bytes over, so 67 groups of four characters, 268
    // in all, long enough for an encoder that wraps its lines to show it. The byte FB repeated
    // encodes as +/v7, which brings in both characters of the alphabet that are not letters or
    // digits.
    const QString longText = Sarvex::data_to_string(QByteArray(200, '\xfb'));
    EXPECT_EQ(longText.size(), 268);
    EXPECT_FALSE(longText.contains(QLatin1Char('\n')));
    EXPECT_EQ(Sarvex::string_to_data(longText), QByteArray(200, '\xfb'));
}

TEST(Sarvex, EmptyBytesAndEmptyTextConvertToEmptyValues)
{
    const QString text = Sarvex::data_to_string(QByteArray(""));
    EXPECT_TRUE(text.isEmpty());
    // Null and empty mean different things to the cipher, so a conversion that turned empty into
    // null would make a real value look like a missing one.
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
    const QString empty = QStringLiteral("gR/m/mPnpaS8/rcrQ2w9Xq==");
    const QString accented = QStringLiteral("vSBBcv91IEKsXG7bKUzINtyBk8FtC29Fzce+cudmg6I=");
    // Each round changes between the passwords and puts refusals, a wrong key and the 3 bytes of
    // AAAA, among good values. The later rounds meet the keys and state that earlier calls left
    // behind.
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
    // Gives this thread a key for master before the worker starts, so that a key shared between
    // threads would be disturbed by the worker's password.
    ASSERT_EQ(Sarvex::decrypt(QStringLiteral("gR/m/mPnpaS8/rcrQ2w9Xq=="), master), QStringLiteral(""));
    std::optional<QString> fromThread;
    std::thread worker([&] {
        fromThread = Sarvex::decrypt(QStringLiteral("VdlNFiXvcBnHSRQimcErSQ=="), QStringLiteral(""));
    });
    // fromThread may be read only after the join, which guarantees that the worker's write is
    // finished and visible here.
    worker.join();
    EXPECT_EQ(fromThread, QStringLiteral("hello"));
    EXPECT_EQ(Sarvex::decrypt(QStringLiteral("A9/B09jOFv3lRzlqaauqhY=="), QStringLiteral("correct horse")),
              QStringLiteral("correct horse"));
    EXPECT_EQ(Sarvex::decrypt(QStringLiteral("gR/m/mPnpaS8/rcrQ2w9Xq=="), master), QStringLiteral(""));
}

// The text form's UTF-8 check, with ASCII leading up to the byte that decides.
struct PlainBytes
{
    const char* name;
    QByteArray bytes;
    // Says whether decrypt must accept the bytes as text; the data form has to take them either
    // way.
    bool isText;
};

// Runs of 8, 9, 16 and 17 ASCII letters put the deciding byte at or just past a multiple of eight,
// where a check that reads whole words has to go over to single bytes. The literal with the byte
// order mark is split because d, e and f would otherwise be read as more digits of the hex escape.
// C0 AF is a two-byte form of the slash, and F4 90 80 80 would be U+110000.
const PlainBytes plainBytes[] = {
    { "ASCII of more than one word", QByteArray("abcdefghijklmnopqrstuvwxyz\x7f"), true },
    { "a two-byte letter last", QByteArray("abcdefghijklmnopq\xc3\xa9"), true },
    { "a four-byte character after eight ASCII bytes", QByteArray("abcdefgh\xf0\x9f\x94\x91"), true },
    { "a byte order mark inside the text", QByteArray("abc\xef\xbb\xbf" "def"), true },
    { "a three-byte sequence cut at the end", QByteArray("abcdefghijklmnopq\xe2\x82"), false },
    { "a lone continuation byte last", QByteArray("abcdefghijklmnop\x80"), false },
    { "an overlong slash after ASCII", QByteArray("abcdefghi\xc0\xaf"), false },
    { "an encoded surrogate after ASCII", QByteArray("abcdefghi\xed\xa0\x80"), false },
    { "a code point above U+10FFFF", QByteArray("abc\xf4\x90\x80\x80"), false },
};

class SarvexPlainBytes : public ::testing::TestWithParam<PlainBytes> {};

TEST_P(SarvexPlainBytes, DecryptAsTextOnlyWhenStrictUtf8)
{
    const PlainBytes& c = GetParam();
    const QString master = QStringLiteral("master");
    // Going through the data form puts malformed bytes into a properly padded cipher text, so a
    // refusal further down comes from the UTF-8 check and not from the padding.
    const std::optional<QByteArray> cipher = Sarvex::data_encrypt(c.bytes, master);
    ASSERT_TRUE(cipher.has_value());
    const std::optional<QString> plain = Sarvex::decrypt(Sarvex::data_to_string(*cipher), master);
    if (c.isText) {
        ASSERT_TRUE(plain.has_value()) << c.name;
        // Comparing bytes shows that no character was replaced or lost on the way, the byte order
        // mark inside the text included.
        EXPECT_EQ(plain->toUtf8(), c.bytes) << c.name;
    } else {
        EXPECT_FALSE(plain.has_value()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SarvexPlainBytes, ::testing::ValuesIn(plainBytes),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// AES-256-CBC from the zero IV on a context of its own, keyed for this value only.
QByteArray freshCipher(const QByteArray& plain, const QString& password, bool padding)
{
    const QByteArray secret = password.toUtf8();
    // SHA-256 yields 32 bytes, exactly the key length of AES-256.
    unsigned char key[32];
    EVP_Digest(secret.constData(), size_t(secret.size()), key, nullptr, EVP_sha256(), nullptr);
    const unsigned char iv[16] = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds at most one block, so 16 spare bytes are enough: a plain of 20 bytes gives a
    // head of 16 and a tail of 16, 32 of the 36 reserved.
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int head = 0;
    int tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    // With padding off the plain must already be whole blocks. The callers that turn it off pass
    // 32 bytes and lay out the end of the last block themselves.
    EVP_CIPHER_CTX_set_padding(ctx, padding ? 1 : 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &head,
                      reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
    // Writes behind what the update has put out: the last, padded block, or nothing when padding
    // is off.
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + head, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.truncate(head + tail);
    return out;
}

// The cipher keeps one context per thread from value to value: every value
// must still start from the zero IV, whatever came before it, refusals included.
TEST(Sarvex, EveryValueInAnyOrderMatchesAFreshCipher)
{
    const QString master = QStringLiteral("master");
    QRandomGenerator random(7);
    // Lengths 0 to 50 meet every remainder of 16 with up to three whole blocks in front.
    std::vector<int> lengths(51);
    std::iota(lengths.begin(), lengths.end(), 0);
    // Values longer than the blocks the cipher runs side by side.
    lengths.insert(lengths.end(), {111, 112, 127, 128, 255, 300});
    std::vector<QByteArray> plains;
    for (const int length : lengths) {
        QByteArray plain(length, Qt::Uninitialized);
        // The upper bound is excluded, so the bytes are 32 to 126, the same in Latin-1 and UTF-8.
        // One array can therefore serve the data form and, through fromLatin1, the text form.
        for (char& c : plain)
            c = char(random.bounded(32, 127));
        plains.push_back(plain);
    }
    // Mixes long and short values, so that something left over from one would show in the next.
    std::shuffle(plains.begin(), plains.end(), std::mt19937(7));
    // Whole blocks whose last byte is no padding length.
    const QByteArray badPadding = freshCipher(QByteArray(31, 'x') + QByteArray(1, '\0'), master, false);

    for (const QByteArray& plain : plains) {
        const QByteArray expected = freshCipher(plain, master, true);
        EXPECT_EQ(Sarvex::data_encrypt(plain, master), expected) << plain.size();
        EXPECT_EQ(Sarvex::encrypt(QString::fromLatin1(plain), master), Sarvex::data_to_string(expected));
    }
    // Runs in the opposite order and puts a refused value before each data decryption: a padding
    // failure must not leave the kept context in a state that reaches the next value.
    for (auto plain = plains.rbegin(); plain != plains.rend(); ++plain) {
        const QByteArray cipher = freshCipher(*plain, master, true);
        EXPECT_FALSE(Sarvex::data_decrypt(badPadding, master).has_value());
        EXPECT_EQ(Sarvex::data_decrypt(cipher, master), *plain) << plain->size();
        EXPECT_EQ(Sarvex::decrypt(Sarvex::data_to_string(cipher), master), QString::fromLatin1(*plain));
    }
}

// Two blocks whose last byte gives each padding length, valid and not, with
// the lowest or the highest bit of each byte of the padding changed in turn,
// and of the byte just before it.
TEST(Sarvex, EveryPaddingByteIsChecked)
{
    const QString master = QStringLiteral("master");
    // 0 and 17 are the nearest lengths outside the valid 1 to 16.
    for (int pad = 0; pad <= 17; ++pad) {
        // Counts from the end: 2 is the byte at offset 30 and 18 the one at offset 14. It does not
        // start at 1, because the last byte states the length and changing it would only make a
        // different pad.
        for (int changed = 2; changed <= 18; ++changed) {
            for (const char bit : { '\x01', '\x80' }) {
                QByteArray plain(32, 'x');
                for (int i = 1; i <= std::min(pad, 16); ++i)
                    plain[32 - i] = char(pad);
                // For pad 0 the loop above writes nothing, so the last byte still has to be set.
                plain[31] = char(pad);
                plain[32 - changed] = char(plain[32 - changed] ^ bit);
                // Good only if the length is in range and the changed byte lies before the
                // padding. With pad 4, changed 4 hits offset 28, the first padding byte, and is
                // refused; changed 5 hits offset 27, which is data, and the first 28 bytes come
                // back with the change in them.
                const bool valid = pad >= 1 && pad <= 16 && changed > pad;
                const std::optional<QByteArray> decrypted
                    = Sarvex::data_decrypt(freshCipher(plain, master, false), master);
                if (valid)
                    EXPECT_EQ(decrypted, plain.left(32 - pad)) << pad << " " << changed;
                else
                    EXPECT_FALSE(decrypted.has_value()) << pad << " " << changed;
            }
        }
    }
}

// Many values at once give each value the bytes it gets alone, whatever the
// lengths, however many values there are against the lanes, null ones included.
TEST(Sarvex, EachOfManyDataValuesMatchesAFreshCipher)
{
    const QString master = QStringLiteral("master");
    QRandomGenerator random(11);
    for (const int count : {0, 1, 8, 9, 33}) {
        std::vector<QByteArray> plains;
        for (int i = 0; i < count; ++i) {
            // Nulls fall at 3, 10, 17 and so on, among real values, so a refused one must not
            // shift the results after it.
            if (i % 7 == 3) {
                plains.push_back(QByteArray());
                continue;
            }
            // Value 1 has 37 bytes, value 2 has 24 and value 5 has 70005, so values worked on
            // together end at very different points.
            QByteArray plain(i % 5 == 0 ? 70000 + i : (i * 37) % 50, Qt::Uninitialized);
            for (char& c : plain)
                c = char(random.bounded(256));
            plains.push_back(plain);
        }
        // Plains handed over and held nowhere else are encrypted where they
        // are; some have room for the padding, as decrypted ones do.
        std::vector<QByteArray> handed;
        // Copying plains[i] as a QByteArray would share its bytes with plains, and the value would
        // no longer be held in one place. So each gets a buffer of its own and the bytes are
        // copied in; values with an odd index are made 16 bytes longer and then cut back.
        for (size_t i = 0; i < plains.size(); ++i) {
            QByteArray own;
            if (!plains[i].isNull()) {
                own = QByteArray(plains[i].size() + (i % 2 ? 16 : 0), Qt::Uninitialized);
                own.truncate(plains[i].size());
                std::copy(plains[i].cbegin(), plains[i].cend(), own.begin());
            }
            handed.push_back(std::move(own));
        }
        const auto ciphers = Sarvex::data_encrypt_each(plains, master);
        // handed is given up here and is not read again; the checks below use plains, which holds
        // the same bytes.
        const auto handedCiphers = Sarvex::data_encrypt_each(std::move(handed), master);
        ASSERT_EQ(ciphers.size(), plains.size());
        ASSERT_EQ(handedCiphers.size(), plains.size());
        for (size_t i = 0; i < plains.size(); ++i) {
            if (plains[i].isNull())
                EXPECT_FALSE(ciphers[i].has_value()) << count << " values, value " << i;
            else
                EXPECT_EQ(ciphers[i], freshCipher(plains[i], master, true)) << count << " values, value " << i;
            // Both sides are optionals, so for a null plain this asks that both be empty.
            EXPECT_EQ(handedCiphers[i], ciphers[i]) << count << " values, value " << i;
        }
    }
    // The loop never makes a length of 0, since i * 37 is a multiple of 50 only when i is, and
    // such an i gets a long value. The empty value is therefore tried here.
    EXPECT_EQ(Sarvex::data_encrypt_each({QByteArray("")}, master).front(), freshCipher(QByteArray(""), master, true));
    // A null password still gives one result per value, each of them empty.
    EXPECT_FALSE(Sarvex::data_encrypt_each({QByteArray("x")}, QString()).front().has_value());
}

} // namespace
