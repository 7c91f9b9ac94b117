#pragma once

// Helpers for checking that a secret is kept only encrypted.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// A stand-in for the master-password cipher: reversible, never the clear text.
inline std::optional<QByteArray> flipCipher(const QByteArray& data)
{
    QByteArray out = data;
    for (char& ch : out)
        ch = char(ch ^ 0x5a);
    return out;
}

inline QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
