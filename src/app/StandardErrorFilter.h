#pragma once

#include <cstdio>

// Drops writes to standard error that begin with "AssertMacros:", the noise
// some system libraries print; every other write goes through unchanged.
class StandardErrorFilter
{
public:
    // Replaces the process's stderr stream by a filtered one that writes to
    // the previous stream. Once per process; later calls do nothing.
    static void install();

    // A new unbuffered stream that passes every write not beginning with
    // "AssertMacros:" on to target. The caller closes it; target stays open.
    static FILE* wrap(FILE* target);

    // The test the filter applies to one write.
    static bool isDropped(const char* buffer, size_t length);
};
