/*
 * Builds a mail message from an item: title, note and fields are decrypted into an HTML body, and
 * the pictures are attached as files. Text that fails to decrypt becomes empty and a picture that
 * fails is left out, so one bad value does not stop the message.
 */
#include "edit/ItemMail.h"

#include "core/AppCore.h"
#include "core/Sarvex.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <algorithm>

namespace ItemMail {

namespace {

QString decrypted(const QString& stored, const QString& password)
{
    const auto plain = Sarvex::decrypt(stored, password);
    return plain ? *plain : QString();
}

} // namespace

QString attachmentName(const QString& title, int k)
{
    QString safe;
    // Path separators and control characters are dropped, not replaced: title "a/b" with k = 2
    // gives "velkin_ab_2.png".
    for (const QChar c : title)
        if (c != '/' && c != '\\' && !c.isNull() && c.category() != QChar::Other_Control)
            safe += c;
    return QStringLiteral("velkin_%1_%2.png").arg(safe).arg(k);
}

platform::MailMessage setEditLogMail(AppCore& core, const std::shared_ptr<Logitem>& item)
{
    const QString password = core.session().Tarnel();
    const QString title = decrypted(item->itemValue(), password);
    const QString note = decrypted(item->itemNote(), password);

    auto fields = item->logpropertys();
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a->orderNum() < b->orderNum(); });
    QString fieldText;
    for (const auto& field : fields) {
        // Only fields with status 0 are decrypted; the others, and those with an empty value, add
        // no line.
        const QString value = field->status() == 0 ? decrypted(field->propertyValue(), password) : QString();
        if (!value.isEmpty())
            fieldText += QStringLiteral("%1 : %2<br/>").arg(field->propertyName().toHtmlEscaped(), value.toHtmlEscaped());
    }

    platform::MailMessage message;
    message.subject = QStringLiteral("Velkin Message");
    // Stored text is escaped before it enters the markup, so a "<" in a note shows as typed.
    message.bodyIsHTML = true;
    if (!note.isEmpty())
        message.body = QStringLiteral("<html><body>%1<br/>note : %2<br/><br/>%3</body></html>")
                           .arg(title.toHtmlEscaped(), note.toHtmlEscaped(), fieldText);
    else
        message.body = QStringLiteral("<html><body>%1<br/>%2</body></html>").arg(title.toHtmlEscaped(), fieldText);

    int k = 0;
    for (const auto& image : core.items().doGetImagePropertyByLogItem(item, false)) {
        const auto picture = Sarvex::data_decrypt(image->image(), password);
        if (!picture || picture->isEmpty())
            continue;
        // The counter rises only for attached pictures: if the second of three fails, the names
        // end in 1 and 2.
        message.attachments.append({*picture, QString(""), attachmentName(title, ++k)});
    }
    return message;
}

} // namespace ItemMail
