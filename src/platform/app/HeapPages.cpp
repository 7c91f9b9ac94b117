#include "platform/app/HeapPages.h"

#include <array>
#include <cstdint>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define VELKIN_HEAP_PAGES 1
#endif

namespace platform {

#ifdef VELKIN_HEAP_PAGES
namespace {
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
constexpr int kStep = 1024 * 1024 * 1024;
constexpr std::size_t kProbe = 64 * 1024; // below the threshold for mapped chunks
// Far more than is free at the heap's end when main starts: past this many
// probes the break is not moving, and the heap is left as it is.
constexpr std::size_t kMaxProbes = 64;
} // namespace

void HeapPages::preferHugePages()
{
    // Once: a second run would find the grown heap free and fill it.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The heap grows and is kept in large steps, so what start-up
    // allocates lands in one advised region. Freed memory goes back to the
    // system only once a full step of it is free at the heap's end.
    if (!mallopt(M_TOP_PAD, kStep) || !mallopt(M_TRIM_THRESHOLD, kStep))
        return;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (before == std::uintptr_t(-1))
        return;
    std::array<void*, kMaxProbes> probes{};
    std::size_t taken = 0;
    while (taken < kMaxProbes && reinterpret_cast<std::uintptr_t>(sbrk(0)) == before
           && (probes[taken] = malloc(kProbe)))
        ++taken;
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    for (std::size_t i = 0; i < taken; ++i)
        free(probes[i]);
    const std::uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = after & ~(kHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
#else
void HeapPages::preferHugePages() {}
#endif

} // namespace platform
