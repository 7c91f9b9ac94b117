#include "core/Base64Decoder.h"

#include <QtGlobal>

#include <array>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VK_BASE64_SIMD 1
#endif

namespace Base64Decoder {

namespace {

constexpr unsigned char notBase64 = 0x80;

constexpr std::array<unsigned char, 128> base64Values = [] {
    std::array<unsigned char, 128> values {};
    values.fill(notBase64);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (unsigned char i = 0; i < 64; ++i)
        values[size_t(alphabet[i])] = i;
    return values;
}();

// The value of each character already shifted to its place in a group of
// four; a character outside the alphabet marks the whole group.
constexpr quint32 notBase64Group = 0x80000000u;
constexpr std::array<std::array<quint32, 128>, 4> base64Placed = [] {
    std::array<std::array<quint32, 128>, 4> placed {};
    for (size_t place = 0; place < 4; ++place) {
        for (size_t c = 0; c < 128; ++c) {
            const unsigned char value = base64Values[c];
            placed[place][c] = (value & notBase64) ? notBase64Group : quint32(value) << (18 - 6 * place);
        }
    }
    return placed;
}();

unsigned char base64Value(char16_t c)
{
    return c < 128 ? base64Values[c] : notBase64;
}

// Characters decoded sixteen at a time, when the processor can.
constexpr qsizetype wideStep = 16;
// Bytes a wide step writes: twelve decoded and four spoiled after them.
constexpr qsizetype wideWrite = 16;

#ifdef VK_BASE64_SIMD

#define VK_SSSE3 __attribute__((target("ssse3")))

// Decodes sixteen alphabet characters at c into twelve bytes at out (sixteen
// written); false, with nothing written, when any is outside the alphabet.
VK_SSSE3 bool decodeSixteen(const char16_t* c, unsigned char* out)
{
    // Narrowed with saturation: anything past Latin-1 becomes 0 or 0xff,
    // neither of them in the alphabet.
    __m128i text = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 8)));
    // Each character's nibbles pick a class from each table; a character is
    // in the alphabet when its two classes share no bit.
    const __m128i lowClasses = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                             0x1a, 0x1b, 0x1b, 0x1b, 0x1a);
    const __m128i highClasses = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                              0x10, 0x10, 0x10, 0x10, 0x10);
    // What turns a character into its value, by its high nibble ('/' apart).
    const __m128i shifts = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    // 0x2f is '/'; as a mask it keeps the four bits a table lookup reads and
    // clears the top bit, with which a lookup gives zero, a class of none.
    const __m128i slash = _mm_set1_epi8(0x2f);

    const __m128i highNibbles = _mm_and_si128(_mm_srli_epi32(text, 4), slash);
    const __m128i lowNibbles = _mm_and_si128(text, slash);
    const __m128i classes = _mm_and_si128(_mm_shuffle_epi8(lowClasses, lowNibbles),
                                          _mm_shuffle_epi8(highClasses, highNibbles));
    if (_mm_movemask_epi8(_mm_cmpgt_epi8(classes, _mm_setzero_si128())) != 0)
        return false;
    const __m128i isSlash = _mm_cmpeq_epi8(text, slash);
    text = _mm_add_epi8(text, _mm_shuffle_epi8(shifts, _mm_add_epi8(isSlash, highNibbles)));

    // Four six-bit values to three bytes, high byte first.
    const __m128i pairs = _mm_maddubs_epi16(text, _mm_set1_epi32(0x01400140));
    const __m128i groups = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
    const __m128i bytes = _mm_shuffle_epi8(groups, _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    return true;
}

bool wideAvailable()
{
    static const bool available = __builtin_cpu_supports("ssse3");
    return available;
}

// Decodes sixteen characters at a time while they are all in the alphabet.
const char16_t* decodeWide(const char16_t* c, const char16_t* const end, unsigned char*& out)
{
    if (end - c < wideStep || !wideAvailable())
        return c;
    for (; end - c >= wideStep && decodeSixteen(c, out); c += wideStep)
        out += wideStep / 4 * 3;
    return c;
}

#else

const char16_t* decodeWide(const char16_t* c, const char16_t*, unsigned char*&)
{
    return c;
}

#endif

// Decodes whole groups of four alphabet characters from c on, the usual
// case, advancing out; returns where they stop.
const char16_t* decodeGroups(const char16_t* c, const char16_t* const end, unsigned char*& out)
{
    c = decodeWide(c, end, out);
    unsigned char* o = out;
    for (; end - c >= 4; c += 4) {
        if ((c[0] | c[1] | c[2] | c[3]) >= 128)
            break;
        const quint32 group = base64Placed[0][c[0]] | base64Placed[1][c[1]]
            | base64Placed[2][c[2]] | base64Placed[3][c[3]];
        if (group & notBase64Group)
            break;
        o[0] = static_cast<unsigned char>(group >> 16);
        o[1] = static_cast<unsigned char>(group >> 8);
        o[2] = static_cast<unsigned char>(group);
        o += 3;
    }
    out = o;
    return c;
}

} // namespace

qsizetype capacity(qsizetype textLength)
{
    return textLength / 4 * 3 + 2 + (wideWrite - wideStep / 4 * 3);
}

qsizetype decode(QStringView text, unsigned char* out)
{
    unsigned char* const begin = out;
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    quint32 bits = 0;
    int pending = 0;
    while (c != end) {
        if (pending == 0) {
            c = decodeGroups(c, end, out);
            if (c == end)
                break;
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

} // namespace Base64Decoder
