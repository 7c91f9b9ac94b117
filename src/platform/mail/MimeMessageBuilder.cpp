/*
 * Turns a mail into the bytes of a MIME file that a mail program can open as an unsent message.
 * build() makes the GMime message and sets its headers, then puts the body under it, either
 * directly or as the first part of a multipart/mixed with the attachments behind it. bodyPart()
 * and attachmentPart() each return a finished piece, so the tree grows from the leaves up and is
 * written to a memory stream once complete. Recipients, attachment types and file names pass
 * through isControl() on the way, since a line break in them could change the headers.
 */
#include "platform/mail/MimeMessageBuilder.h"

#include "platform/mail/GMime.h"
#include "platform/mail/GObjectPtr.h"

#include <QMimeDatabase>
#include <QTextDocumentFragment>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// GMime has to be initialised before its other calls; call_once lets several threads reach build()
// at once and still runs g_mime_init() a single time.
void initGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// The switch names characters that Unicode files under separators or format characters, so the
// category test alone would miss them. That test catches tabs, line breaks and the other control
// codes.
bool isControl(QChar c)
{
    switch (c.unicode()) {
    case 0x2028: case 0x2029:                                     // line and paragraph separators
    case 0x200E: case 0x200F:                                     // direction marks
    case 0x202A: case 0x202B: case 0x202C: case 0x202D: case 0x202E: // direction embeddings and overrides
    case 0x2066: case 0x2067: case 0x2068: case 0x2069:           // direction isolates
        return true;
    default:
        return c.category() == QChar::Other_Control;
    }
}

bool hasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

// A name a mail program can save under: no folders, nothing invisible.
QString safeFileName(const QString& name)
{
    // The name "../a", a tab and "b" in a row come out as ".._ab": the slash turns into an
    // underscore and the tab is dropped.
    QString safe;
    for (QChar c : name) {
        if (c == '/' || c == '\\')
            safe += '_';
        else if (!isControl(c))
            safe += c;
    }
    // Trimming comes after the loop, since a dropped character can leave blanks at an end. What is
    // then empty or stands for a folder gets a fixed name.
    safe = safe.trimmed();
    if (safe.isEmpty() || safe == "." || safe == "..")
        return QStringLiteral("attachment");
    return safe;
}

// Adds the mailboxes found in each string to the To header. One string may hold several, separated
// by commas; a group is not a mailbox, so a string with nothing but a group counts as left out.
void addRecipients(GMimeMessage* mime, const QStringList& recipients)
{
    InternetAddressList* to = g_mime_message_get_addresses(mime, GMIME_ADDRESS_TYPE_TO);
    for (const QString& recipient : recipients) {
        // GMime writes an address it did not parse as it stands; a line break
        // in one would start a header of its own.
        GObjectPtr<InternetAddressList> parsed(
            hasControl(recipient) ? nullptr : internet_address_list_parse(nullptr, recipient.toUtf8().constData()));
        bool added = false;
        for (int i = 0; parsed && i < internet_address_list_length(parsed.get()); ++i) {
            InternetAddress* address = internet_address_list_get_address(parsed.get(), i);
            if (INTERNET_ADDRESS_IS_MAILBOX(address)) {
                internet_address_list_add(to, address);
                added = true;
            }
        }
        if (!added)
            qWarning("mail: left out a recipient that is not a mail address");
    }
}

void setContent(GMimePart* part, const QByteArray& bytes)
{
    // The memory stream takes its own copy of the bytes, so the caller's array may go once this
    // returns; textPart() passes a temporary.
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    GObjectPtr<GMimeDataWrapper> content(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part, content.get());
}

GObjectPtr<GMimeObject> textPart(const char* subtype, const QString& text)
{
    GMimeTextPart* part = g_mime_text_part_new_with_subtype(subtype);
    setContent(GMIME_PART(part), text.toUtf8());
    g_mime_text_part_set_charset(part, "utf-8");
    // The encoding is chosen last because GMime picks it by looking through the content, which
    // must be set by then.
    g_mime_part_set_content_encoding(
        GMIME_PART(part), g_mime_part_get_best_content_encoding(GMIME_PART(part), GMIME_ENCODING_CONSTRAINT_7BIT));
    return GObjectPtr<GMimeObject>(GMIME_OBJECT(part));
}

QString plainRendering(const QString& html)
{
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    text.replace(QChar::LineSeparator, '\n');
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace(QChar::Nbsp, ' ');
    return text;
}

GObjectPtr<GMimeObject> bodyPart(const MailMessage& message)
{
    if (!message.bodyIsHTML)
        return textPart("plain", message.body);
    // In multipart/alternative the last part is the preferred one, so the plain text goes in first
    // and the HTML second.
    GObjectPtr<GMimeObject> alternative(GMIME_OBJECT(g_mime_multipart_new_with_subtype("alternative")));
    g_mime_multipart_add(GMIME_MULTIPART(alternative.get()), textPart("plain", plainRendering(message.body)).get());
    g_mime_multipart_add(GMIME_MULTIPART(alternative.get()), textPart("html", message.body).get());
    return alternative;
}

// The given type when it reads as type/subtype (parameters kept), else null.
GObjectPtr<GMimeContentType> givenType(const QString& mimeType)
{
    const QString given = mimeType.trimmed();
    if (given.isEmpty() || hasControl(given))
        return nullptr;
    GObjectPtr<GMimeContentType> type(g_mime_content_type_parse(nullptr, given.toUtf8().constData()));
    const QString media = QString::fromUtf8(g_mime_content_type_get_media_type(type.get()));
    const QString sub = QString::fromUtf8(g_mime_content_type_get_media_subtype(type.get()));
    // GMime falls back to application/octet-stream on what it cannot read.
    QString essence = given.section(';', 0, 0);
    // What stands before the first semicolon must equal what GMime read, ignoring case.
    // "Text/Plain; charset=utf-8" passes, while "pdf" does not equal the type GMime fell back to
    // and gives null.
    essence.remove(' ');
    if (media.isEmpty() || sub.isEmpty() || essence.compare(media + '/' + sub, Qt::CaseInsensitive) != 0)
        return nullptr;
    return type;
}

GObjectPtr<GMimeObject> attachmentPart(const MailAttachment& attachment)
{
    GObjectPtr<GMimeContentType> type = givenType(attachment.mimeType);
    if (!type) {
        // Only the bytes are looked at, not the file name; for data Qt does not recognise the
        // answer is application/octet-stream.
        const QString sniffed = QMimeDatabase().mimeTypeForData(attachment.data).name();
        type.reset(g_mime_content_type_parse(nullptr, sniffed.toUtf8().constData()));
    }
    GMimePart* part = g_mime_part_new();
    g_mime_object_set_content_type(GMIME_OBJECT(part), type.get());
    g_mime_object_set_disposition(GMIME_OBJECT(part), GMIME_DISPOSITION_ATTACHMENT);
    g_mime_part_set_filename(part, safeFileName(attachment.fileName).toUtf8().constData());
    setContent(part, attachment.data);
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    return GObjectPtr<GMimeObject>(GMIME_OBJECT(part));
}

} // namespace

QByteArray MimeMessageBuilder::build(const MailMessage& message, const QDateTime& date)
{
    initGMime();
    GObjectPtr<GMimeMessage> mime(g_mime_message_new(TRUE));
    g_mime_message_set_subject(mime.get(), message.subject.toUtf8().constData(), "utf-8");
    addRecipients(mime.get(), message.toRecipients);
    // Milliseconds are dropped, and the date is written with the local zone's offset, whatever
    // zone the QDateTime carried.
    GDateTime* when = g_date_time_new_from_unix_local(date.toSecsSinceEpoch());
    g_mime_message_set_date(mime.get(), when);
    g_date_time_unref(when);
    // Mail programs open a file marked so as a message still to be sent.
    g_mime_object_set_header(GMIME_OBJECT(mime.get()), "X-Unsent", "1", nullptr);

    GObjectPtr<GMimeObject> body = bodyPart(message);
    if (message.attachments.isEmpty()) {
        g_mime_message_set_mime_part(mime.get(), body.get());
    } else {
        GObjectPtr<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
        g_mime_multipart_add(mixed.get(), body.get());
        for (const MailAttachment& attachment : message.attachments)
            g_mime_multipart_add(mixed.get(), attachmentPart(attachment).get());
        g_mime_message_set_mime_part(mime.get(), GMIME_OBJECT(mixed.get()));
    }

    GObjectPtr<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(GMIME_OBJECT(mime.get()), nullptr, out.get());
    // The byte array belongs to the stream, so it is copied into the result before the stream
    // goes.
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
}

} // namespace platform
