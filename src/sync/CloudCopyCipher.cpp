/*
 * Re-encrypts values between two keys: each is decrypted with the one it came under and encrypted
 * with the other. The public methods fix the direction and add the text form for pictures, while
 * resealText() and resealData() do the work. The two keys are the only state, and these methods do
 * not change them.
 */
#include "sync/CloudCopyCipher.h"

#include "core/Sarvex.h"

CloudCopyCipher::CloudCopyCipher(QString masterPassword, QString passPhrase)
    : m_masterPassword(std::move(masterPassword))
    , m_passPhrase(std::move(passPhrase))
{
}

std::optional<QString> CloudCopyCipher::resealText(const QString& text, const QString& from, const QString& to)
{
    // An empty text is still encrypted, under the target key, whereas empty data comes back as a
    // null array.
    if (text.isEmpty())
        return Sarvex::encrypt(QString(), to);
    const auto plain = Sarvex::decrypt(text, from);
    if (!plain)
        return std::nullopt;
    return Sarvex::encrypt(*plain, to);
}

std::optional<QByteArray> CloudCopyCipher::resealData(const QByteArray& data, const QString& from, const QString& to)
{
    if (data.isEmpty())
        return QByteArray();
    const auto plain = Sarvex::data_decrypt(data, from);
    if (!plain)
        return std::nullopt;
    return Sarvex::data_encrypt(*plain, to).value_or(QByteArray());
}

std::optional<QString> CloudCopyCipher::textToCloud(const QString& local) const
{
    return resealText(local, m_masterPassword, m_passPhrase);
}

std::optional<QString> CloudCopyCipher::textToLocal(const QString& cloud) const
{
    return resealText(cloud, m_passPhrase, m_masterPassword);
}

std::optional<QString> CloudCopyCipher::pictureToCloud(const QByteArray& local) const
{
    const auto sealed = resealData(local, m_masterPassword, m_passPhrase);
    // Tells a failed decrypt apart from no picture, which comes through as an empty array.
    if (!sealed)
        return std::nullopt;
    return Sarvex::data_to_string(*sealed);
}

std::optional<QByteArray> CloudCopyCipher::pictureToLocal(const QString& cloud) const
{
    return resealData(Sarvex::string_to_data(cloud), m_passPhrase, m_masterPassword);
}
