/*
 * Puts an unbuffered stdio stream in front of another one and discards the writes that start with
 * a fixed prefix. wrap() builds the stream with fopencookie() and hands it the target as cookie,
 * and install() puts such a stream in the place of stderr.
 */
#include "app/StandardErrorFilter.h"

#include <cstring>

namespace {

constexpr char kDroppedPrefix[] = "AssertMacros:";
// sizeof counts the closing null, so 14 - 1 leaves the 13 characters to compare.
constexpr size_t kDroppedPrefixLength = sizeof(kDroppedPrefix) - 1;

ssize_t filteredWrite(void* cookie, const char* buffer, size_t length)
{
    // A dropped write counts as written: reporting a short write would mark
    // the stream as failed for everyone writing after it.
    if (StandardErrorFilter::isDropped(buffer, length))
        return static_cast<ssize_t>(length);
    auto* target = static_cast<FILE*>(cookie);
    const size_t written = std::fwrite(buffer, 1, length, target);
    std::fflush(target);
    return static_cast<ssize_t>(written);
}

} // namespace

bool StandardErrorFilter::isDropped(const char* buffer, size_t length)
{
    // The length is tested first so that memcmp never reads past a short write: the 6 bytes
    // "Assert" are passed on.
    return length >= kDroppedPrefixLength && std::memcmp(buffer, kDroppedPrefix, kDroppedPrefixLength) == 0;
}

FILE* StandardErrorFilter::wrap(FILE* target)
{
    cookie_io_functions_t functions{};
    functions.write = filteredWrite;
    FILE* stream = fopencookie(target, "w", functions);
    // With a buffer, several writes could arrive as one, and a prefix in the middle of it would go
    // unnoticed.
    if (stream)
        std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

void StandardErrorFilter::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    std::fflush(stderr);
    // If no stream could be made, stderr stays as it was and later calls do not try again.
    if (FILE* filtered = wrap(stderr))
        stderr = filtered;
}
