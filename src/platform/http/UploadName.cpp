/*
 * Cuts a sent path to its last component: "C:\tmp\a.txt" gives "a.txt", while "docs/.." gives an
 * empty text.
 */
#include "platform/http/UploadName.h"

namespace platform {

QString UploadName::reduced(const QByteArray& sent)
{
    if (sent.contains('\0'))
        return {};
    // Without a separator both searches give -1, so the cut starts at 0 and keeps everything.
    const qsizetype cut = std::max(sent.lastIndexOf('/'), sent.lastIndexOf('\\'));
    const QString name = QString::fromUtf8(sent.mid(cut + 1));
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return {};
    return name;
}

} // namespace platform
