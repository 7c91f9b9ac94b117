#include "core/Sarvex.h"

#include "core/Base64Decoder.h"
#include "core/Base64Encoder.h"
#include "core/CbcLanes.h"
#include "platform/store/AsciiText.h"

#include <QStringDecoder>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int blockSize = 16;
constexpr unsigned char zeroIv[blockSize] = {};

constexpr int keySize = 32;

// The key of a password: the SHA-256 digest of its UTF-8 bytes.
bool deriveKey(const QString& password, unsigned char* key)
{
    QByteArray secret = password.toUtf8();
    const bool ok = EVP_Digest(secret.constData(), size_t(secret.size()), key, nullptr, EVP_sha256(), nullptr) == 1;
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    return ok;
}

void xorBlock(unsigned char* target, const unsigned char* with)
{
    quint64 a[2];
    quint64 b[2];
    std::memcpy(a, target, blockSize);
    std::memcpy(b, with, blockSize);
    a[0] ^= b[0];
    a[1] ^= b[1];
    std::memcpy(target, a, blockSize);
}

// One CBC context per thread and direction, keyed for the last password it
// saw and never reset between values: keying (SHA-256 and the AES key
// schedule) is redone only when the password changes. The context chains on
// from the last cipher block it handled; every value starts from the zero
// IV all the same, because that block is taken off its first block again
// (CBC feeds the previous cipher block into the next one by XOR).
// Where the processor has AES instructions, decryption runs on them instead,
// from round keys kept the same way: each value from the zero IV, no chaining.
class KeyedCipher
{
public:
    explicit KeyedCipher(bool encrypting)
        : m_ctx(EVP_CIPHER_CTX_new())
        , m_encrypting(encrypting)
        , m_lanes(!encrypting && CbcLanes::available())
    {
    }
    ~KeyedCipher() { EVP_CIPHER_CTX_free(m_ctx); }
    KeyedCipher(const KeyedCipher&) = delete;
    KeyedCipher& operator=(const KeyedCipher&) = delete;

    // Runs the cipher over len bytes of in, whole blocks, into out (len bytes;
    // out may be in). False when OpenSSL refuses.
    bool run(const QString& password, const unsigned char* in, int len, unsigned char* out)
    {
        if (!start(password))
            return false;
        if (m_lanes) {
            CbcLanes::decrypt(m_laneKey, in, size_t(len) / blockSize, out);
            return true;
        }
        unsigned char nextChain[blockSize] = {};
        const unsigned char* lastCipherBlock = (m_encrypting ? out : in) + len - blockSize;
        if (m_encrypting) {
            if (in != out)
                std::memcpy(out, in, size_t(len));
            xorBlock(out, m_chain);
        } else {
            std::memcpy(nextChain, lastCipherBlock, blockSize);
        }
        int written = 0;
        if (EVP_CipherUpdate(m_ctx, out, &written, m_encrypting ? out : in, len) != 1 || written != len) {
            ERR_clear_error();
            m_keyed = false;
            return false;
        }
        if (m_encrypting) {
            std::memcpy(m_chain, lastCipherBlock, blockSize);
        } else {
            xorBlock(out, m_chain);
            std::memcpy(m_chain, nextChain, blockSize);
        }
        return true;
    }

    void forget()
    {
        if (m_ctx)
            EVP_CIPHER_CTX_reset(m_ctx);
        m_password.fill(QChar(0));
        m_password.clear();
        m_keyed = false;
        OPENSSL_cleanse(m_chain, sizeof m_chain);
        OPENSSL_cleanse(&m_laneKey, sizeof m_laneKey);
    }

private:
    bool start(const QString& password)
    {
        if (!m_ctx)
            return false;
        if (m_keyed && (m_password.isSharedWith(password) || m_password == password))
            return true;

        m_keyed = false;
        unsigned char key[keySize];
        bool ok = deriveKey(password, key);
        if (ok && m_lanes)
            CbcLanes::expandForDecryption(key, m_laneKey);
        else
            ok = ok && EVP_CipherInit_ex2(m_ctx, EVP_aes_256_cbc(), key, zeroIv, m_encrypting, nullptr) == 1
                && EVP_CIPHER_CTX_set_padding(m_ctx, 0) == 1;
        OPENSSL_cleanse(key, sizeof key);
        if (ok) {
            m_password = password;
            std::memcpy(m_chain, zeroIv, blockSize);
            m_keyed = true;
        }
        return ok;
    }

    EVP_CIPHER_CTX* m_ctx;
    const bool m_encrypting;
    const bool m_lanes;
    CbcLanes::DecryptionKey m_laneKey {};
    QString m_password;
    bool m_keyed = false;
    unsigned char m_chain[blockSize] = {}; // the cipher block the context chains on from
};

// A buffer that only grows, so a value of any length reuses it unfilled.
class ScratchBuffer
{
public:
    unsigned char* ofSize(qsizetype size)
    {
        if (size_t(size) > m_bytes.size())
            m_bytes.resize(size_t(size));
        return m_bytes.data();
    }

private:
    std::vector<unsigned char> m_bytes;
};

// Everything the cipher keeps per thread.
struct ThreadCipher
{
    KeyedCipher encryptor {true};
    KeyedCipher decryptor {false};
    ScratchBuffer cipherBytes;
    ScratchBuffer plainBytes;
};

ThreadCipher& threadCipher()
{
    thread_local ThreadCipher cipher;
    return cipher;
}


bool holdsWholeBlocks(qsizetype length)
{
    return length > 0 && length % blockSize == 0 && length <= INT_MAX - blockSize;
}

const unsigned char* bytes(const char* data)
{
    return reinterpret_cast<const unsigned char*>(data);
}

unsigned char* bytes(char* data)
{
    return reinterpret_cast<unsigned char*>(data);
}

// Length of len bytes with their PKCS#7 padding: always one to 16 bytes more.
qsizetype paddedLength(qsizetype len)
{
    return len / blockSize * blockSize + blockSize;
}

// Whether a value of len bytes can be padded and encrypted.
bool fitsCipher(qsizetype len)
{
    return len <= INT_MAX - 2 * blockSize;
}

// Copies len bytes of plain into out (paddedLength bytes; out may be plain)
// with their padding.
void padInto(const unsigned char* plain, qsizetype len, unsigned char* out)
{
    const qsizetype padded = paddedLength(len);
    if (len > 0 && out != plain)
        std::memcpy(out, plain, size_t(len));
    std::memset(out + len, int(padded - len), size_t(padded - len));
}

// Pads len bytes of plain into out and encrypts them there.
bool encryptPadded(KeyedCipher& cipher, const QString& password, const unsigned char* plain, qsizetype len,
                   unsigned char* out)
{
    if (!fitsCipher(len))
        return false;
    padInto(plain, len, out);
    return cipher.run(password, out, int(paddedLength(len)), out);
}

// Decrypts len bytes (whole blocks) of data into out (len bytes) and returns
// the plain length without the padding, or -1 when the padding is wrong.
qsizetype decryptPadded(KeyedCipher& cipher, const QString& password, const unsigned char* data, qsizetype len,
                        unsigned char* out)
{
    if (!cipher.run(password, data, int(len), out))
        return -1;
    // Every one of the last pad bytes must be pad; no branch on their number.
    // The last block is read as two words, its last byte the high word's top.
    const unsigned char pad = out[len - 1];
    const quint64 wrongPad = pad == 0 || pad > blockSize;
    const unsigned padBytes = (pad - 1u) % blockSize + 1; // 1 to 16 either way
    const unsigned lowPadBytes = padBytes > 8 ? padBytes - 8 : 0;
    const unsigned highPadBytes = padBytes - lowPadBytes;
    const quint64 pads = 0x0101010101010101ULL * pad;
    const quint64 highMask = ~0ULL << (8 * (8 - highPadBytes));
    // Two shifts, as one of 64 bits would be undefined.
    const quint64 lowMask = (~0ULL << (4 * (8 - lowPadBytes))) << (4 * (8 - lowPadBytes));
    const quint64 wrong = wrongPad | ((qFromLittleEndian<quint64>(out + len - 8) ^ pads) & highMask)
        | ((qFromLittleEndian<quint64>(out + len - 16) ^ pads) & lowMask);
    return wrong ? -1 : len - pad;
}

// True when no byte of the whole blocks has its high bit set.
bool blocksAreAscii(const unsigned char* blocks, qsizetype length)
{
    constexpr quint64 highBits = 0x8080808080808080ULL;
    quint64 seen = 0;
    for (qsizetype at = 0; at < length; at += 8) {
        quint64 word;
        std::memcpy(&word, blocks + at, sizeof word);
        seen |= word;
    }
    return (seen & highBits) == 0;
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
    if (plain.isNull() || password.isNull())
        return QString(QLatin1StringView(""));
    ThreadCipher& cipher = threadCipher();
    ScratchBuffer& buffer = cipher.cipherBytes;
    qsizetype length = plain.size();
    unsigned char* data = buffer.ofSize(paddedLength(length));
    if (!platform::narrowAscii(plain, reinterpret_cast<char*>(data))) {
        const QByteArray utf8 = plain.toUtf8();
        length = utf8.size();
        data = buffer.ofSize(paddedLength(length));
        std::memcpy(data, utf8.constData(), size_t(length));
    }
    if (!encryptPadded(cipher.encryptor, password, data, length, data))
        return QString(QLatin1StringView(""));
    const qsizetype cipherLength = paddedLength(length);
    return Base64Encoder::encode(data, cipherLength);
}

std::optional<QString> Sarvex::decrypt(const QString& text, const QString& password)
{
    if (password.isNull())
        return std::nullopt;

    ThreadCipher& cipher = threadCipher();
    unsigned char* const data = cipher.cipherBytes.ofSize(Base64Decoder::capacity(text.size()));
    const qsizetype length = Base64Decoder::decode(text, data);
    if (!holdsWholeBlocks(length))
        return std::nullopt;

    unsigned char* const plain = cipher.plainBytes.ofSize(length);
    const qsizetype plainLength = decryptPadded(cipher.decryptor, password, data, length, plain);
    std::optional<QString> result;
    // Padding bytes are 1 to 16, so whole blocks are ASCII when the value is.
    if (plainLength > 0 && blocksAreAscii(plain, length))
        result = QString::fromLatin1(reinterpret_cast<const char*>(plain), plainLength);
    else if (plainLength >= 0)
        result = fromUtf8(QByteArrayView(plain, plainLength));
    OPENSSL_cleanse(plain, size_t(length));
    return result;
}

std::optional<QByteArray> Sarvex::data_encrypt(const QByteArray& plain, const QString& password)
{
    if (plain.isNull() || password.isNull())
        return std::nullopt;
    QByteArray data(paddedLength(plain.size()), Qt::Uninitialized);
    if (!encryptPadded(threadCipher().encryptor, password, bytes(plain.constData()), plain.size(), bytes(data.data())))
        return std::nullopt;
    return data;
}

std::vector<std::optional<QByteArray>> Sarvex::data_encrypt_each(std::vector<QByteArray> plains,
                                                                  const QString& password)
{
    std::vector<std::optional<QByteArray>> ciphers(plains.size());
    if (plains.empty())
        return ciphers;
    unsigned char key[keySize];
    if (!CbcLanes::available() || password.isNull() || !deriveKey(password, key)) {
        OPENSSL_cleanse(key, sizeof key);
        for (size_t i = 0; i < plains.size(); ++i)
            ciphers[i] = data_encrypt(plains[i], password);
        return ciphers;
    }
    std::vector<CbcLanes::Blocks> blocks;
    blocks.reserve(plains.size());
    for (size_t i = 0; i < plains.size(); ++i) {
        QByteArray& plain = plains[i];
        if (plain.isNull() || !fitsCipher(plain.size()))
            continue;
        const qsizetype length = plain.size();
        QByteArray& data = ciphers[i].emplace(std::move(plain));
        data.resize(paddedLength(length));
        unsigned char* out = bytes(data.data());
        padInto(out, length, out);
        blocks.push_back({out, size_t(data.size() / blockSize)});
    }
    CbcLanes::encrypt(key, blocks.data(), blocks.size());
    OPENSSL_cleanse(key, sizeof key);
    return ciphers;
}

std::optional<QByteArray> Sarvex::data_decrypt(const QByteArray& data, const QString& password)
{
    if (password.isNull() || !holdsWholeBlocks(data.size()))
        return std::nullopt;
    QByteArray plain(data.size(), Qt::Uninitialized);
    const qsizetype length = decryptPadded(threadCipher().decryptor, password, bytes(data.constData()), data.size(), bytes(plain.data()));
    if (length < 0)
        return std::nullopt;
    plain.truncate(length);
    return plain;
}

QString Sarvex::data_to_string(const QByteArray& data)
{
    if (data.isEmpty())
        return QString(QLatin1StringView(""));
    return Base64Encoder::encode(bytes(data.constData()), data.size());
}

QByteArray Sarvex::string_to_data(const QString& text)
{
    QByteArray data(Base64Decoder::capacity(text.size()), Qt::Uninitialized);
    data.truncate(Base64Decoder::decode(text, bytes(data.data())));
    return data;
}

void Sarvex::forgetKeys()
{
    ThreadCipher& cipher = threadCipher();
    cipher.encryptor.forget();
    cipher.decryptor.forget();
}
