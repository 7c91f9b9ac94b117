#pragma once

namespace platform {

// Start-up fills the heap with many small rows; backing it with huge pages
// spares a page fault for every 4 KiB of it.
class HeapPages
{
public:
    // Call first thing in main. Grows the heap once by a large step the
    // kernel is asked to back with huge pages; a no-op under the sanitizers
    // or where the C library or kernel does not allow it.
    static void preferHugePages();
};

} // namespace platform
