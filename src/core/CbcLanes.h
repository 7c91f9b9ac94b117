#pragma once

#include <cstddef>

// AES-256-CBC through the processor's AES instructions. Encryption takes
// many values at once under one key, each from the zero IV. CBC feeds each
// cipher block into the next, so one value at a time keeps the processor's
// AES unit waiting on the last round; values side by side, one in each lane,
// keep it busy. The bytes are those of any AES-256-CBC.
namespace CbcLanes {

// Whole blocks of one value, encrypted in place.
struct Blocks
{
    unsigned char* data = nullptr;
    size_t count = 0; // of 16 bytes
};

// True when this processor has the AES instructions the lanes run on.
bool available();

// Encrypts every value in place under the 32-byte key. Only when available().
void encrypt(const unsigned char* key, Blocks* values, size_t valueCount);

// The round keys that decrypt under one key, kept from value to value.
struct DecryptionKey
{
    alignas(16) unsigned char rounds[15][16]; // the first key and one for each of the 14 rounds
};

// The decryption round keys of a 32-byte key. Only when available().
void expandForDecryption(const unsigned char* key, DecryptionKey& schedule);

// Decrypts count blocks of one value, from the zero IV, from in into out
// (out may be in). Decryption does not chain, so its blocks run side by
// side. Only when available().
void decrypt(const DecryptionKey& schedule, const unsigned char* in, size_t count, unsigned char* out);

} // namespace CbcLanes
