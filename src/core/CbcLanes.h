#pragma once

#include <cstddef>

// AES-256-CBC encryption of many values at once under one key, each from the
// zero IV. CBC feeds each cipher block into the next, so one value at a time
// keeps the processor's AES unit waiting on the last round; values side by
// side, one in each lane, keep it busy. The bytes are those of any AES-256-CBC.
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

} // namespace CbcLanes
