/*
 * Tests the MIME text built from a MailMessage by reading it back with ParsedMail and comparing it
 * with what went in. built() does this for whole messages and also checks that the text is fit for
 * plain seven-bit transport. The two parameterised suites at the end each build a mail with one
 * attachment and vary only its type or its name. Several inputs contain line breaks followed by
 * header text, to show that a value cannot add a header of its own.
 */
#include "platform/mail/MimeMessageBuilder.h"

#include "ParsedMail.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using platform::MailAttachment;
using platform::MailMessage;
using platform::MimeMessageBuilder;

namespace {

// Has no milliseconds, because the mail date format stops at seconds and the comparison after
// reading back would otherwise fail.
const QDateTime SomeDate = QDateTime(QDate(2024, 3, 9), QTime(14, 30, 5));

// Returns a small one-coloured picture encoded in `format`, so the leading bytes are those of a
// real JPEG or PNG and the type can be told from them.
QByteArray picture(const char* format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which must therefore outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 10);
    return bytes;
}

// Gives 3 * 256 = 768 bytes that include NUL, CR, LF and all values above 127, which would be
// damaged if they were sent unencoded.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
    return bytes;
}

// Mail lines may hold at most 998 characters besides the line break. Splitting at LF leaves a CR
// in the line, where it counts towards the limit.
bool isSevenBitMail(const QByteArray& mime)
{
    for (const QByteArray& line : mime.split('\n')) {
        if (line.size() > 998)
            return false;
        // The cast matters: where char is signed, a byte such as 0xC3 is negative and would pass
        // the comparison.
        for (char c : line)
            if (uchar(c) > 127)
                return false;
    }
    return true;
}

// Uses EXPECT because ASSERT needs a function that returns void. After a failure the test goes on
// with whatever was parsed.
ParsedMail built(const MailMessage& message)
{
    const QByteArray mime = MimeMessageBuilder::build(message, SomeDate);
    EXPECT_TRUE(isSevenBitMail(mime)) << mime.left(2000).constData();
    ParsedMail mail = ParsedMail::parse(mime);
    EXPECT_TRUE(mail.valid);
    return mail;
}

MailMessage withAttachment(const QByteArray& data, const QString& mimeType, const QString& fileName)
{
    MailMessage message;
    message.subject = "Velkin Message";
    message.body = "see attached";
    message.attachments = {{data, mimeType, fileName}};
    return message;
}

} // namespace

TEST(MimeMessageBuilderTest, HeadersAreEncodedAndReadBackAsGiven)
{
    MailMessage message;
    // The line break and the text after it belong to the subject; they must come back as part of
    // it and not as a Bcc header.
    message.subject = "Velkin Feedback – Grüße 日本\r\nBcc: spy@example.org";
    // Five entries of which two survive: the plain address and the one with a display name, which
    // is read back as the bare address. The entry with a line break, the one that is no address
    // and the empty one are dropped.
    message.toRecipients = {"support@example.org", "Anna Müller <anna@example.org>",
                            "evil@example.org\r\nBcc: spy@example.org", "not an address", ""};
    const ParsedMail mail = built(message);

    EXPECT_EQ(mail.subject, message.subject);
    EXPECT_EQ(mail.to, QStringList({"support@example.org", "anna@example.org"}));
    EXPECT_FALSE(mail.headers.contains("bcc"));
    // Searches the raw lines as well, since the parsed headers alone would not show how the text
    // was laid out.
    EXPECT_FALSE(mail.headerBlock.contains("\nBcc:")) << mail.headerBlock.constData();
    EXPECT_EQ(mail.headers.value("x-unsent"), "1");
    EXPECT_EQ(QDateTime::fromString(mail.headers.value("date"), Qt::RFC2822Date), SomeDate);
}

TEST(MimeMessageBuilderTest, PlainBodyIsOneUtf8TextPartKeptExactly)
{
    MailMessage message;
    message.subject = "link";
    // The run of 2000 letters is longer than a mail line may be, so the builder has to break it up
    // in a way that decoding undoes. The characters outside ASCII must be encoded too.
    message.body = "https://example.org/a?b=c&d=<e>\nGrüße：" + QString(2000, 'x');
    const ParsedMail mail = built(message);

    EXPECT_EQ(mail.structure, QStringList({"text/plain"}));
    // A message that is one text part ends with a line break of its own.
    EXPECT_EQ(mail.plainText, message.body + '\n');
    // Null, not just empty: no HTML part was met at all.
    EXPECT_TRUE(mail.html.isNull());
}

TEST(MimeMessageBuilderTest, HtmlBodyPassesThroughUnescapedWithPlainAlternative)
{
    MailMessage message;
    message.subject = "Velkin Message";
    message.body = "<html><body>Tom &amp; Jerry<br/>login : a&lt;b&gt; &quot;c&quot;<br/>"
                   "App: Velkin v1.0<br/>Linux：v6.1<br/>Feedback here: </body></html>";
    message.bodyIsHTML = true;
    const ParsedMail mail = built(message);

    // A container comes before its parts, and the plain text before the HTML, as mail programs
    // take the last alternative they can show.
    EXPECT_EQ(mail.structure, QStringList({"multipart/alternative", "text/plain", "text/html"}));
    EXPECT_EQ(mail.html, message.body);
    // In the plain version each br becomes a line break and entities become characters, so
    // `a&lt;b&gt;` reads `a<b>`.
    EXPECT_TRUE(mail.plainText.startsWith("Tom & Jerry\nlogin : a<b> \"c\"\nApp: Velkin v1.0\nLinux：v6.1\n"))
        << mail.plainText.toStdString();
    EXPECT_TRUE(mail.attachments.isEmpty());
}

TEST(MimeMessageBuilderTest, ItemPicturesAreAttachedInOrderWithTheirBytes)
{
    MailMessage message;
    message.subject = "Velkin Message";
    message.body = "<html><body>Bank<br/>login : anna<br/></body></html>";
    message.bodyIsHTML = true;
    const QByteArray first = picture("JPG");
    const QByteArray second = picture("PNG");
    // The editor attaches its JPEG pictures under .png names and no type.
    message.attachments = {{first, "", "velkin_Bank_1.png"}, {second, "", "velkin_Bank_2.png"}};
    const ParsedMail mail = built(message);

    // The first picture counts as image/jpeg despite its .png name, so the type comes from the
    // bytes. The text alternatives form one branch, with the pictures beside it.
    EXPECT_EQ(mail.structure, QStringList({"multipart/mixed", "multipart/alternative", "text/plain", "text/html",
                                           "image/jpeg", "image/png"}));
    ASSERT_EQ(mail.attachments.size(), 2);
    EXPECT_EQ(mail.attachments[0].fileName, "velkin_Bank_1.png");
    EXPECT_EQ(mail.attachments[0].data, first);
    EXPECT_EQ(mail.attachments[1].fileName, "velkin_Bank_2.png");
    EXPECT_EQ(mail.attachments[1].data, second);
}

namespace {

struct TypeCase
{
    // Becomes part of the test name, so it must be unique in the suite and hold only letters,
    // digits or underscores.
    const char* name;
    const char* given;
    QByteArray data;
    const char* expected;
};

// GoogleTest finds this by argument type and prints the name in messages instead of the raw
// contents of the struct.
void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << c.name;
}

class AttachmentTypeTest : public ::testing::TestWithParam<TypeCase>
{
};

} // namespace

TEST_P(AttachmentTypeTest, GivenTypeIsKeptAndAMissingOrBrokenOneComesFromTheBytes)
{
    const TypeCase& c = GetParam();
    const QByteArray mime = MimeMessageBuilder::build(withAttachment(c.data, c.given, "file"), SomeDate);
    const ParsedMail mail = ParsedMail::parse(mime);
    ASSERT_EQ(mail.attachments.size(), 1);
    EXPECT_EQ(mail.attachments[0].mimeType, c.expected);
    EXPECT_EQ(mail.attachments[0].data, c.data);
    // Looks through the whole mail, so the injected text may not turn up in any header or body.
    EXPECT_FALSE(mime.contains("X-Evil"));
}

// A well-formed type is kept even if it is unknown. WithParameter expects the bare type because
// ParsedMail leaves parameters out. Types without a slash, with an empty half, with a second slash
// or with a line break are replaced: PNG bytes give image/png, and unrecognised bytes give
// application/octet-stream.
INSTANTIATE_TEST_SUITE_P(
    Types, AttachmentTypeTest,
    ::testing::Values(TypeCase{"Png", "image/png", picture("PNG"), "image/png"},
                      TypeCase{"UnknownToUs", "application/x-velkin", everyByte(), "application/x-velkin"},
                      TypeCase{"WithParameter", "text/plain; charset=utf-8", "Grüße", "text/plain"},
                      TypeCase{"EmptyOnJpeg", "", picture("JPG"), "image/jpeg"},
                      TypeCase{"EmptyOnUnknownBytes", "", everyByte(), "application/octet-stream"},
                      TypeCase{"NoSubtype", "png", picture("PNG"), "image/png"},
                      TypeCase{"EmptySubtype", "image/", picture("JPG"), "image/jpeg"},
                      TypeCase{"ExtraPart", "a/b/c", everyByte(), "application/octet-stream"},
                      TypeCase{"HeaderInjection", "image/png\r\nX-Evil: 1", picture("PNG"), "image/png"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct NameCase
{
    const char* name;
    QString given;
    QString expected;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

// Needs a fixture class of its own because the parameter type differs from that of the type suite.
class AttachmentNameTest : public ::testing::TestWithParam<NameCase>
{
};

} // namespace

TEST_P(AttachmentNameTest, NamesAreKeptButNeverNameAFolderOrHideCharacters)
{
    const NameCase& c = GetParam();
    const QByteArray mime = MimeMessageBuilder::build(withAttachment("bytes", "image/png", c.given), SomeDate);
    // Names outside ASCII must be encoded in the header, so the whole mail is checked again.
    EXPECT_TRUE(isSevenBitMail(mime));
    const ParsedMail mail = ParsedMail::parse(mime);
    ASSERT_EQ(mail.attachments.size(), 1);
    EXPECT_EQ(mail.attachments[0].fileName, c.expected);
    EXPECT_EQ(mail.attachments[0].data, "bytes");
}

// Slashes and backslashes become underscores, so `../../etc/passwd` turns into `.._.._etc_passwd`.
// Line breaks, tabs and the direction override are removed, which makes `photo`, U+202E, `gnp.exe`
// into `photognp.exe`. Names with nothing usable left, such as blanks or two dots, become
// `attachment`. Quotes and semicolons stay, so they have to be quoted correctly in the header.
INSTANTIATE_TEST_SUITE_P(
    Names, AttachmentNameTest,
    ::testing::Values(NameCase{"NonAscii", "velkin_Grüße 日本_1.png", "velkin_Grüße 日本_1.png"},
                      NameCase{"QuotesAndSemicolon", "velkin_\"a\"; b=c_1.png", "velkin_\"a\"; b=c_1.png"},
                      NameCase{"ParentFolders", "../../etc/passwd", ".._.._etc_passwd"},
                      NameCase{"Backslashes", "C:\\Users\\x.png", "C:_Users_x.png"},
                      NameCase{"LineBreaksAndTab", "bad\r\nContent-Type: text/html\t.png", "badContent-Type: text_html.png"},
                      NameCase{"DirectionOverride", QString("photo") + QChar(0x202E) + "gnp.exe", "photognp.exe"},
                      NameCase{"EmptyTitle", "velkin__1.png", "velkin__1.png"},
                      NameCase{"OnlyBlanks", "  \n ", "attachment"},
                      NameCase{"DotDot", "..", "attachment"}),
    [](const auto& info) { return std::string(info.param.name); });
