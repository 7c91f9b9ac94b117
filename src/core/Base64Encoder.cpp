/*
 * Turns bytes into Base64 text by sizing the string once and filling it in place, three bytes to
 * four characters, with a separate step for the one or two bytes left over.
 */
#include "core/Base64Encoder.h"

namespace Base64Encoder {

QString encode(const unsigned char* data, qsizetype length)
{
    static constexpr char16_t alphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters, and the code below writes
    // each of them.
    QString text((length + 2) / 3 * 4, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype i = 0;
    for (; i + 3 <= length; i += 3, out += 4) {
        const quint32 group = quint32(data[i]) << 16 | quint32(data[i + 1]) << 8 | data[i + 2];
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[(group >> 12) & 63];
        out[2] = alphabet[(group >> 6) & 63];
        out[3] = alphabet[group & 63];
    }
    // With one byte left, say 0x4D, the group is 0x4D0000, which gives T, Q and two pads.
    if (const qsizetype left = length - i) {
        const quint32 group = quint32(data[i]) << 16 | (left == 2 ? quint32(data[i + 1]) << 8 : 0);
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[(group >> 12) & 63];
        out[2] = left == 2 ? alphabet[(group >> 6) & 63] : u'=';
        out[3] = u'=';
    }
    return text;
}

} // namespace Base64Encoder
