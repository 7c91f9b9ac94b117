#include "core/Sarvex.h"

#include <QStringDecoder>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <vector>

namespace {

constexpr int blockSize = 16;
constexpr unsigned char zeroIv[blockSize] = {};

// One cipher context per thread and direction, keyed for the last password it
// saw. Keying (SHA-256 and the AES key schedule) is redone only when the
// password changes; every value starts again from the zero IV.
class KeyedCipher
{
public:
    explicit KeyedCipher(bool encrypting)
        : m_ctx(EVP_CIPHER_CTX_new())
        , m_encrypting(encrypting)
    {
    }
    ~KeyedCipher() { EVP_CIPHER_CTX_free(m_ctx); }
    KeyedCipher(const KeyedCipher&) = delete;
    KeyedCipher& operator=(const KeyedCipher&) = delete;

    // Runs the cipher over len bytes of in; out must hold len + blockSize bytes.
    // Returns the output length, or -1 when OpenSSL refuses (bad padding above all).
    int run(const QString& password, const unsigned char* in, int len, unsigned char* out)
    {
        int head = 0;
        int tail = 0;
        const bool ok = start(password)
            && EVP_CipherUpdate(m_ctx, out, &head, in, len) == 1
            && EVP_CipherFinal_ex(m_ctx, out + head, &tail) == 1;
        if (!ok) {
            ERR_clear_error();
            return -1;
        }
        return head + tail;
    }

    void forget()
    {
        if (m_ctx)
            EVP_CIPHER_CTX_reset(m_ctx);
        m_password.fill(QChar(0));
        m_password.clear();
        m_keyed = false;
    }

private:
    bool start(const QString& password)
    {
        if (!m_ctx)
            return false;
        if (m_keyed && m_password == password)
            return EVP_CipherInit_ex2(m_ctx, nullptr, nullptr, zeroIv, m_encrypting, nullptr) == 1;

        m_keyed = false;
        QByteArray secret = password.toUtf8();
        unsigned char key[32];
        bool ok = EVP_Digest(secret.constData(), size_t(secret.size()), key, nullptr, EVP_sha256(), nullptr) == 1
            && EVP_CipherInit_ex2(m_ctx, EVP_aes_256_cbc(), key, zeroIv, m_encrypting, nullptr) == 1;
        OPENSSL_cleanse(key, sizeof key);
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
        if (ok) {
            m_password = password;
            m_keyed = true;
        }
        return ok;
    }

    EVP_CIPHER_CTX* m_ctx;
    const bool m_encrypting;
    QString m_password;
    bool m_keyed = false;
};

KeyedCipher& encryptor()
{
    thread_local KeyedCipher cipher(true);
    return cipher;
}

KeyedCipher& decryptor()
{
    thread_local KeyedCipher cipher(false);
    return cipher;
}

constexpr unsigned char notBase64 = 0x80;

constexpr std::array<unsigned char, 128> base64Values = [] {
    std::array<unsigned char, 128> values {};
    values.fill(notBase64);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (unsigned char i = 0; i < 64; ++i)
        values[size_t(alphabet[i])] = i;
    return values;
}();

unsigned char base64Value(char16_t c)
{
    return c < 128 ? base64Values[c] : notBase64;
}

// Room that decodeBase64 may fill for a text of the given length.
qsizetype decodedCapacity(qsizetype textLength)
{
    return textLength / 4 * 3 + 2;
}

// Decodes text into out (decodedCapacity bytes) and returns the byte count.
qsizetype decodeBase64(QStringView text, unsigned char* out)
{
    unsigned char* const begin = out;
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    quint32 bits = 0;
    int pending = 0;
    while (c != end) {
        // Whole groups of four alphabet characters, the usual case.
        if (pending == 0 && end - c >= 4) {
            const unsigned char a = base64Value(c[0]), b = base64Value(c[1]);
            const unsigned char d = base64Value(c[2]), e = base64Value(c[3]);
            if (((a | b | d | e) & notBase64) == 0) {
                const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(d) << 6 | e;
                *out++ = static_cast<unsigned char>(group >> 16);
                *out++ = static_cast<unsigned char>(group >> 8);
                *out++ = static_cast<unsigned char>(group);
                c += 4;
                continue;
            }
        }
        if (*c == u'=') {
            if (pending == 2) {
                *out++ = static_cast<unsigned char>(bits >> 4);
            } else if (pending == 3) {
                *out++ = static_cast<unsigned char>(bits >> 10);
                *out++ = static_cast<unsigned char>(bits >> 2);
            }
            break;
        }
        const unsigned char value = base64Value(*c++);
        if (value & notBase64)
            continue;
        bits = (bits << 6) | value;
        if (++pending == 4) {
            *out++ = static_cast<unsigned char>(bits >> 16);
            *out++ = static_cast<unsigned char>(bits >> 8);
            *out++ = static_cast<unsigned char>(bits);
            bits = 0;
            pending = 0;
        }
    }
    return out - begin;
}

bool holdsWholeBlocks(qsizetype length)
{
    return length > 0 && length % blockSize == 0 && length <= INT_MAX - blockSize;
}

const unsigned char* bytes(const char* data)
{
    return reinterpret_cast<const unsigned char*>(data);
}

// Strict UTF-8: nothing when any sequence is malformed or cut short. A leading
// byte order mark is part of the value and kept.
std::optional<QString> fromUtf8(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return QString(QLatin1StringView(""));
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString Sarvex::encrypt(const QString& plain, const QString& password)
{
    if (plain.isNull())
        return QString(QLatin1StringView(""));
    const std::optional<QByteArray> data = data_encrypt(plain.toUtf8(), password);
    return data ? data_to_string(*data) : QString(QLatin1StringView(""));
}

std::optional<QString> Sarvex::decrypt(const QString& text, const QString& password)
{
    if (password.isNull())
        return std::nullopt;

    thread_local std::vector<unsigned char> data;
    thread_local std::vector<unsigned char> plain;
    data.resize(size_t(decodedCapacity(text.size())));
    const qsizetype length = decodeBase64(text, data.data());
    if (!holdsWholeBlocks(length))
        return std::nullopt;

    plain.resize(size_t(length + blockSize));
    const int plainLength = decryptor().run(password, data.data(), int(length), plain.data());
    if (plainLength < 0)
        return std::nullopt;
    std::optional<QString> result = fromUtf8(QByteArrayView(plain.data(), plainLength));
    OPENSSL_cleanse(plain.data(), size_t(plainLength));
    return result;
}

std::optional<QByteArray> Sarvex::data_encrypt(const QByteArray& plain, const QString& password)
{
    if (plain.isNull() || password.isNull() || plain.size() > INT_MAX - 2 * blockSize)
        return std::nullopt;
    QByteArray data(plain.size() + blockSize, Qt::Uninitialized);
    const int length = encryptor().run(password, bytes(plain.constData()), int(plain.size()),
                                       reinterpret_cast<unsigned char*>(data.data()));
    if (length < 0)
        return std::nullopt;
    data.truncate(length);
    return data;
}

std::optional<QByteArray> Sarvex::data_decrypt(const QByteArray& data, const QString& password)
{
    if (password.isNull() || !holdsWholeBlocks(data.size()))
        return std::nullopt;
    QByteArray plain(data.size() + blockSize, Qt::Uninitialized);
    const int length = decryptor().run(password, bytes(data.constData()), int(data.size()),
                                       reinterpret_cast<unsigned char*>(plain.data()));
    if (length < 0)
        return std::nullopt;
    plain.truncate(length);
    return plain;
}

QString Sarvex::data_to_string(const QByteArray& data)
{
    if (data.isEmpty())
        return QString(QLatin1StringView(""));
    return QString::fromLatin1(data.toBase64());
}

QByteArray Sarvex::string_to_data(const QString& text)
{
    QByteArray data(decodedCapacity(text.size()), Qt::Uninitialized);
    data.truncate(decodeBase64(text, reinterpret_cast<unsigned char*>(data.data())));
    return data;
}

void Sarvex::forgetKeys()
{
    encryptor().forget();
    decryptor().forget();
}
