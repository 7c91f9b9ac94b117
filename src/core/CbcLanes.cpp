#include "core/CbcLanes.h"

#include <openssl/crypto.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VK_AES_LANES 1
#endif

namespace CbcLanes {

#ifdef VK_AES_LANES

namespace {

constexpr int rounds = 14;
// Enough values in flight to cover the latency of one round on current cores.
constexpr int laneCount = 8;

#define VK_AES __attribute__((target("aes,sse2")))

// One step of the AES-256 key schedule: the even round key from the one two
// rounds before and the keygen-assist word.
VK_AES __m128i evenRoundKey(__m128i previous, __m128i assist)
{
    assist = _mm_shuffle_epi32(assist, 0xff);
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 4));
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 8));
    return _mm_xor_si128(previous, assist);
}

// The odd round key, from the one two rounds before and the new even one.
VK_AES __m128i oddRoundKey(__m128i previous, __m128i even)
{
    const __m128i assist = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(even, 0x00), 0xaa);
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 4));
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 8));
    return _mm_xor_si128(previous, assist);
}

#define VK_EVEN(i, rcon) \
    schedule[i] = evenRoundKey(schedule[(i) - 2], _mm_aeskeygenassist_si128(schedule[(i) - 1], rcon))

VK_AES void expandKey(const unsigned char* key, __m128i* schedule)
{
    schedule[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    schedule[1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16));
    VK_EVEN(2, 0x01);
    schedule[3] = oddRoundKey(schedule[1], schedule[2]);
    VK_EVEN(4, 0x02);
    schedule[5] = oddRoundKey(schedule[3], schedule[4]);
    VK_EVEN(6, 0x04);
    schedule[7] = oddRoundKey(schedule[5], schedule[6]);
    VK_EVEN(8, 0x08);
    schedule[9] = oddRoundKey(schedule[7], schedule[8]);
    VK_EVEN(10, 0x10);
    schedule[11] = oddRoundKey(schedule[9], schedule[10]);
    VK_EVEN(12, 0x20);
    schedule[13] = oddRoundKey(schedule[11], schedule[12]);
    VK_EVEN(14, 0x40);
}

#undef VK_EVEN

struct Lane
{
    unsigned char* at = nullptr; // the next block; null when the lane is idle
    size_t left = 0;
    __m128i chain;
};

// Gives the lane the next value that has blocks, or leaves it idle.
VK_AES void refill(Lane& lane, Blocks*& next, Blocks* const end)
{
    for (; next != end; ++next) {
        if (next->data && next->count > 0) {
            lane.at = next->data;
            lane.left = next->count;
            lane.chain = _mm_setzero_si128();
            ++next;
            return;
        }
    }
    lane.at = nullptr;
}

VK_AES void encryptLanes(const __m128i* schedule, Blocks* values, size_t valueCount)
{
    Blocks* next = values;
    Blocks* const end = values + valueCount;
    Lane lanes[laneCount];
    int busy = 0;
    for (Lane& lane : lanes) {
        refill(lane, next, end);
        busy += lane.at != nullptr;
    }
    // An idle lane runs on zeros, and nothing of it is stored.
    while (busy > 0) {
        __m128i state[laneCount];
#pragma GCC unroll 8
        for (int k = 0; k < laneCount; ++k) {
            const __m128i plain
                = lanes[k].at ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes[k].at)) : _mm_setzero_si128();
            state[k] = _mm_xor_si128(_mm_xor_si128(plain, lanes[k].chain), schedule[0]);
        }
        for (int r = 1; r < rounds; ++r)
#pragma GCC unroll 8
            for (int k = 0; k < laneCount; ++k)
                state[k] = _mm_aesenc_si128(state[k], schedule[r]);
#pragma GCC unroll 8
        for (int k = 0; k < laneCount; ++k)
            state[k] = _mm_aesenclast_si128(state[k], schedule[rounds]);
        for (int k = 0; k < laneCount; ++k) {
            Lane& lane = lanes[k];
            if (!lane.at)
                continue;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(lane.at), state[k]);
            lane.chain = state[k];
            lane.at += 16;
            if (--lane.left == 0) {
                refill(lane, next, end);
                busy -= lane.at == nullptr;
            }
        }
    }
    OPENSSL_cleanse(lanes, sizeof lanes);
}

} // namespace

bool available()
{
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
}

void encrypt(const unsigned char* key, Blocks* values, size_t valueCount)
{
    __m128i schedule[rounds + 1];
    expandKey(key, schedule);
    encryptLanes(schedule, values, valueCount);
    OPENSSL_cleanse(schedule, sizeof schedule);
}

#else

// Elsewhere values go through the cipher one at a time.
bool available()
{
    return false;
}

void encrypt(const unsigned char*, Blocks*, size_t)
{
}

#endif

} // namespace CbcLanes
