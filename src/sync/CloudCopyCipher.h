#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Item names, notes, field values and pictures are kept here under the
// master password and in the cloud records under the fixed pass phrase;
// this moves them from one to the other. A missing or empty value goes
// through as whatever the value cipher gives for none. A present value that
// does not decrypt gives no result, so that no caller writes it as empty.
class CloudCopyCipher
{
public:
    CloudCopyCipher(QString masterPassword, QString passPhrase);

    std::optional<QString> textToCloud(const QString& local) const;
    std::optional<QString> textToLocal(const QString& cloud) const;
    // The cloud form of a picture is the Base64 text of its cipher bytes.
    std::optional<QString> pictureToCloud(const QByteArray& local) const;
    // A null byte array for no picture.
    std::optional<QByteArray> pictureToLocal(const QString& cloud) const;

private:
    static std::optional<QString> resealText(const QString& text, const QString& from, const QString& to);
    static std::optional<QByteArray> resealData(const QByteArray& data, const QString& from, const QString& to);

    QString m_masterPassword;
    QString m_passPhrase;
};
