/*
 * Seals a secret with the given cipher and keeps it as Base64 text in the user defaults, under a
 * key derived from the account name; loading runs the same steps backwards.
 */
#include "platform/cloud/CipheredCredentialStore.h"

#include "platform/app/UserDefaults.h"

#include <QCryptographicHash>

namespace platform {

CipheredCredentialStore::CipheredCredentialStore(UserDefaults& defaults, Cipher encrypt, Cipher decrypt)
    : m_defaults(defaults)
    , m_encrypt(std::move(encrypt))
    , m_decrypt(std::move(decrypt))
{
}

QString CipheredCredentialStore::keyFor(const QString& account)
{
    // Account names may hold characters the settings file gives a meaning.
    return QStringLiteral("CloudSecret_")
        + QString::fromLatin1(QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool CipheredCredentialStore::storeSecret(const QString& account, const QString& secret)
{
    QByteArray plain = secret.toUtf8();
    const auto sealed = m_encrypt ? m_encrypt(plain) : std::nullopt;
    plain.fill('\0');
    // Returning before the defaults are touched leaves a secret stored earlier in place.
    if (!sealed || sealed->isEmpty())
        return false;
    m_defaults.setObject(QString::fromLatin1(sealed->toBase64()), keyFor(account));
    // False here means the file could not be written, though the new value is already set in the
    // defaults object.
    return m_defaults.synchronize();
}

std::optional<QString> CipheredCredentialStore::loadSecret(const QString& account) const
{
    const QString stored = m_defaults.stringForKey(keyFor(account));
    // Empty text can only mean that nothing is stored, as storeSecret() refuses an empty cipher
    // result.
    if (stored.isEmpty() || !m_decrypt)
        return std::nullopt;
    const auto plain = m_decrypt(QByteArray::fromBase64(stored.toLatin1()));
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

void CipheredCredentialStore::forgetSecret(const QString& account)
{
    m_defaults.removeObjectForKey(keyFor(account));
    m_defaults.synchronize();
}

} // namespace platform
