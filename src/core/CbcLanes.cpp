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

// The AES-256 key schedule's next even round key, from the two before it.
// The round constant goes in by hand: the instruction takes it only as an
// immediate.
VK_AES __m128i evenRoundKey(__m128i twoBefore, __m128i before, int roundConstant)
{
    const __m128i assist = _mm_xor_si128(_mm_shuffle_epi32(_mm_aeskeygenassist_si128(before, 0x00), 0xff),
                                         _mm_set1_epi32(roundConstant));
    twoBefore = _mm_xor_si128(twoBefore, _mm_slli_si128(twoBefore, 4));
    twoBefore = _mm_xor_si128(twoBefore, _mm_slli_si128(twoBefore, 8));
    return _mm_xor_si128(twoBefore, assist);
}

// The next odd round key, from the two before it.
VK_AES __m128i oddRoundKey(__m128i twoBefore, __m128i before)
{
    const __m128i assist = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(before, 0x00), 0xaa);
    twoBefore = _mm_xor_si128(twoBefore, _mm_slli_si128(twoBefore, 4));
    twoBefore = _mm_xor_si128(twoBefore, _mm_slli_si128(twoBefore, 8));
    return _mm_xor_si128(twoBefore, assist);
}

VK_AES void expandKey(const unsigned char* key, __m128i* schedule)
{
    schedule[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    schedule[1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16));
    int roundConstant = 0x01;
    for (int i = 2; i <= rounds; i += 2, roundConstant <<= 1) {
        schedule[i] = evenRoundKey(schedule[i - 2], schedule[i - 1], roundConstant);
        if (i < rounds)
            schedule[i + 1] = oddRoundKey(schedule[i - 1], schedule[i]);
    }
}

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
    lane.chain = _mm_setzero_si128();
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

// Decrypts the next count blocks (one to laneCount) of a value from in into
// out; chain is the cipher block before them and becomes their last one.
template <int count>
VK_AES void decryptSideBySide(const __m128i* schedule, const unsigned char* in, unsigned char* out, __m128i& chain)
{
    const auto block = [in](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in) + k); };
    __m128i state[count];
#pragma GCC unroll 8
    for (int k = 0; k < count; ++k)
        state[k] = _mm_xor_si128(block(k), schedule[0]);
    for (int r = 1; r < rounds; ++r)
#pragma GCC unroll 8
        for (int k = 0; k < count; ++k)
            state[k] = _mm_aesdec_si128(state[k], schedule[r]);
    const __m128i last = block(count - 1);
    // Backwards, so that each cipher block is read before out may overwrite it.
#pragma GCC unroll 8
    for (int k = count - 1; k >= 0; --k) {
        const __m128i before = k > 0 ? block(k - 1) : chain;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out) + k,
                         _mm_xor_si128(_mm_aesdeclast_si128(state[k], schedule[rounds]), before));
    }
    chain = last;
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

VK_AES void expandForDecryption(const unsigned char* key, DecryptionKey& schedule)
{
    __m128i forward[rounds + 1];
    expandKey(key, forward);
    // The inverse cipher's keys: the same in reverse, mixed back but for the ends.
    __m128i* const backward = reinterpret_cast<__m128i*>(schedule.rounds);
    backward[0] = forward[rounds];
    for (int r = 1; r < rounds; ++r)
        backward[r] = _mm_aesimc_si128(forward[rounds - r]);
    backward[rounds] = forward[0];
    OPENSSL_cleanse(forward, sizeof forward);
}

VK_AES void decrypt(const DecryptionKey& schedule, const unsigned char* in, size_t count, unsigned char* out)
{
    const __m128i* const keys = reinterpret_cast<const __m128i*>(schedule.rounds);
    __m128i chain = _mm_setzero_si128();
    for (; count >= laneCount; count -= laneCount, in += 16 * laneCount, out += 16 * laneCount)
        decryptSideBySide<laneCount>(keys, in, out, chain);
    switch (count) {
    case 7: decryptSideBySide<7>(keys, in, out, chain); break;
    case 6: decryptSideBySide<6>(keys, in, out, chain); break;
    case 5: decryptSideBySide<5>(keys, in, out, chain); break;
    case 4: decryptSideBySide<4>(keys, in, out, chain); break;
    case 3: decryptSideBySide<3>(keys, in, out, chain); break;
    case 2: decryptSideBySide<2>(keys, in, out, chain); break;
    case 1: decryptSideBySide<1>(keys, in, out, chain); break;
    default: break;
    }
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

void expandForDecryption(const unsigned char*, DecryptionKey&)
{
}

void decrypt(const DecryptionKey&, const unsigned char*, size_t, unsigned char*)
{
}

#endif

} // namespace CbcLanes
