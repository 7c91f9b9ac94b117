#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The cipher of every stored secret: AES-256-CBC with a zero IV and PKCS#7
// padding, keyed by the SHA-256 digest of the password's UTF-8 bytes. The
// text form is the cipher bytes in standard Base64; the data form is the raw
// cipher bytes. The same value under the same password always gives the same
// result. A null QString or QByteArray means "no value"; empty is a value.
class Sarvex
{
public:
    // Text form of plain under password; the empty text when either is null.
    static QString encrypt(const QString& plain, const QString& password);
    // Plain text of a text form, or nothing when it does not decrypt to UTF-8.
    static std::optional<QString> decrypt(const QString& text, const QString& password);

    // Raw cipher bytes of plain; nothing when plain or password is null.
    static std::optional<QByteArray> data_encrypt(const QByteArray& plain, const QString& password);
    // data_encrypt of each plain, the same bytes, many times faster for
    // many values: they run through the cipher side by side. A plain held
    // nowhere else is encrypted where it is.
    static std::vector<std::optional<QByteArray>> data_encrypt_each(std::vector<QByteArray> plains,
                                                                    const QString& password);
    // Plain bytes, or nothing when data is not whole blocks or the padding is wrong.
    static std::optional<QByteArray> data_decrypt(const QByteArray& data, const QString& password);

    // Standard Base64 with "=" padding and no line breaks.
    static QString data_to_string(const QByteArray& data);
    // Lenient Base64: foreign characters are skipped, the first "=" ends the
    // text and a trailing incomplete group is dropped.
    static QByteArray string_to_data(const QString& text);

    // Drops this thread's cached passwords and keys (at erase-all).
    static void forgetKeys();
};
