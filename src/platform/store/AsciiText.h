#pragma once

#include <QStringView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

// Copies ASCII text into out, one byte a character (its UTF-8 and Latin-1
// bytes both); false, with out spoiled, when the text holds anything else.
inline bool narrowAscii(QStringView text, char* out)
{
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight characters at a time; a character past ASCII has a bit of 0xff80.
    __m128i seen = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        seen = _mm_or_si128(seen, chars);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(chars, chars));
    }
    const __m128i beyond = _mm_and_si128(seen, _mm_set1_epi16(short(0xff80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, _mm_setzero_si128())) != 0xffff)
        return false;
#endif
    char16_t tail = 0;
    for (; i < size; ++i) {
        tail |= in[i];
        out[i] = char(in[i]);
    }
    return tail < 0x80;
}

} // namespace platform
