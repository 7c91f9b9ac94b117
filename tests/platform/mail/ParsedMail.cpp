/*
 * Reads a mail back into plain Qt values so that tests can compare them. parse() takes the
 * subject, recipients and headers from the top-level message, then lets GMime walk the tree and
 * call visit() for each part, which fills in the structure, texts and attachments. A mail that
 * cannot be read comes back with `valid` false and the other fields empty.
 */
#include "ParsedMail.h"

#include "platform/mail/GMime.h"
#include "platform/mail/GObjectPtr.h"

#include <QFile>

using platform::GObjectPtr;

namespace {

// Writing the content to a stream undoes its transfer encoding, such as base64. The byte array
// belongs to the stream, so it is copied before `out` goes away.
QByteArray decodedContent(GMimePart* part)
{
    GObjectPtr<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(part), out.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
}

QString mimeTypeOf(GMimeObject* object)
{
    // GMime hands over a new string without the parameters, to be released with g_free.
    char* type = g_mime_content_type_get_mime_type(g_mime_object_get_content_type(object));
    const QString text = QString::fromUtf8(type).toLower();
    g_free(type);
    return text;
}

// Its signature is the one GMime asks for; `data` is the ParsedMail passed to the walk.
void visit(GMimeObject*, GMimeObject* object, gpointer data)
{
    auto* mail = static_cast<ParsedMail*>(data);
    const QString type = mimeTypeOf(object);
    mail->structure << type;
    // Containers only add their type to the structure.
    if (!GMIME_IS_PART(object))
        return;
    GMimePart* part = GMIME_PART(object);
    if (g_mime_part_is_attachment(part)) {
        mail->attachments.append({QString::fromUtf8(g_mime_part_get_filename(part)), type, decodedContent(part)});
    } else if (GMIME_IS_TEXT_PART(object)) {
        char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(object));
        QString& slot = type == "text/html" ? mail->html : mail->plainText;
        // The first text wins. An empty one also counts, as fromUtf8 turns "" into an empty but
        // not null string.
        if (slot.isNull())
            slot = QString::fromUtf8(text);
        g_free(text);
    }
}

} // namespace

ParsedMail ParsedMail::parse(const QByteArray& mime)
{
    // Must come before any other GMime call; repeating it for each mail does no harm.
    g_mime_init();
    ParsedMail mail;
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(mime.constData(), size_t(mime.size())));
    GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GObjectPtr<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    if (!message)
        return mail;
    mail.valid = true;
    mail.subject = QString::fromUtf8(g_mime_message_get_subject(message.get()));
    InternetAddressList* to = g_mime_message_get_to(message.get());
    for (int i = 0; i < internet_address_list_length(to); ++i) {
        InternetAddress* address = internet_address_list_get_address(to, i);
        // Address groups have no single address and are passed over.
        if (INTERNET_ADDRESS_IS_MAILBOX(address))
            mail.to << QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
    }
    GMimeHeaderList* headers = g_mime_object_get_header_list(GMIME_OBJECT(message.get()));
    for (int i = 0; i < g_mime_header_list_get_count(headers); ++i) {
        GMimeHeader* header = g_mime_header_list_get_header_at(headers, i);
        // If a header name occurs more than once, the last value stays.
        mail.headers.insert(QString::fromUtf8(g_mime_header_get_name(header)).toLower(),
                            QString::fromUtf8(g_mime_header_get_value(header)));
    }
    g_mime_message_foreach(message.get(), visit, &mail);
    // The first blank line ends the headers; this looks for bare LF line ends. Without one, the
    // whole text is taken.
    const qsizetype end = mime.indexOf("\n\n");
    mail.headerBlock = mime.left(end < 0 ? mime.size() : end);
    return mail;
}

ParsedMail ParsedMail::parseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}
