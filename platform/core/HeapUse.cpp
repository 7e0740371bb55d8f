#include "platform/core/HeapUse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Defined by the counting allocator when it is linked in.
extern "C" __attribute__((weak)) uint64_t DyehouseCountedHeapBytes();

namespace HeapUse {
uint64_t BytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 (glibc 2.33) has no 2 GiB limit; blocks from mmap are counted apart from the arenas.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
#else
    return 0;
#endif
}

std::optional<uint64_t> CountedGameBytes() {
    if (!DyehouseCountedHeapBytes) return std::nullopt;
    return DyehouseCountedHeapBytes();
}
}  // namespace HeapUse
