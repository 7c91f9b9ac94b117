/*
 * Builds the script that asks a page what lies at a point, then reads its three-part JSON answer:
 * element names, link address, image address.
 */
#include "browser/LinkHitTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QString LinkHitTest::scriptText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString LinkHitTest::queryScript(const QString& scriptText, int x, int y)
{
    return scriptText + QStringLiteral("\nJSON.stringify([MyAppGetHTMLElementsAtPoint(%1,%2),"
                                       " MyAppGetLinkHREFAtPoint(%1,%2), MyAppGetLinkSRCAtPoint(%1,%2)]);")
                            .arg(x)
                            .arg(y);
}

QString LinkHitTest::addressToHandle(const QString& answer)
{
    // An answer that is no JSON array gives an empty one, whose parts read as empty strings, so no
    // address results.
    const QJsonArray parts = QJsonDocument::fromJson(answer.toUtf8()).array();
    const QString elements = parts.at(0).toString();
    // The commas keep a longer tag such as ",AREA," from matching.
    if (elements.contains(QStringLiteral(",A,")))
        return parts.at(1).toString();
    if (elements.contains(QStringLiteral(",IMG,")))
        return parts.at(2).toString();
    return {};
}
