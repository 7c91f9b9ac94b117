#pragma once

#include "QtPrinters.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>

// A MIME message read back with GMime, as a mail program would see it.
struct ParsedMail
{
    struct Attachment
    {
        QString fileName;
        QString mimeType;
        QByteArray data;
    };

    bool valid = false;
    QString subject;
    QStringList to;        // addresses, in order
    QStringList structure; // MIME types of every part, depth first
    QString plainText;     // decoded text of the first text/plain part
    QString html;          // decoded text of the first text/html part
    QList<Attachment> attachments;
    QByteArray headerBlock; // the top-level header lines as written
    QMap<QString, QString> headers; // decoded top-level headers by lower-case name

    static ParsedMail parse(const QByteArray& mime);
    static ParsedMail parseFile(const QString& path);
};
