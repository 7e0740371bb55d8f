// The game's own C++ heap, for the memory benchmark's build of the game (dyehouse_heapcount) only.
//
// mallinfo2 cannot tell the game from the GL driver: a software rasteriser keeps its shader compiler,
// its shader variants and a copy of every texture in the same heap. This file replaces the global
// operator new and delete and sorts every block by the code that asked for it: the caller's return
// address lies either in the program itself (the game, and the standard library templates it
// instantiates) or in libstdc++ (string and stream internals called from anywhere), which both count
// as the game's, or in any other library (the driver and its compiler), which does not. libstdc++'s
// share makes the figure an upper bound: a driver's string held by the C++ library counts as the
// game's. What C libraries take with malloc for themselves (FreeType, SQLite, SDL) is not counted; the
// game's own buffers that it hands them (font files, sound chunks, pixels) are.
//
// Each block carries a header with its size and owner, so a block is taken off the count it was put on
// whoever frees it.
#include <link.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr size_t kHeader = 16;
constexpr uint32_t kGame = 0x47414d45, kOther = 0x4f544852;

struct Header {
    uint64_t size;
    uint32_t owner;
    uint32_t offset;  // from the block malloc gave to the header's end
};
static_assert(sizeof(Header) == kHeader);

std::atomic<int64_t> gameBytes{0}, otherBytes{0};

// The executable segments of the program and of libstdc++, found once (both are mapped before main).
struct Range {
    uintptr_t begin, end;
};
constexpr int kMaxRanges = 16;
Range ranges[kMaxRanges];
std::atomic<int> rangeCount{-1};  // -1: not looked up yet; -2: looking up
int Collect(dl_phdr_info* info, size_t, void* data) {
    int& n = *static_cast<int*>(data);
    const char* name = info->dlpi_name;
    const bool program = !name || !*name;
    if (!program && !std::strstr(name, "libstdc++")) return 0;
    for (int i = 0; i < info->dlpi_phnum && n < kMaxRanges; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        const uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        ranges[n++] = {begin, begin + ph.p_memsz};
    }
    return 0;
}

uint32_t OwnerOf(const void* caller) {
    int n = rangeCount.load(std::memory_order_acquire);
    if (n == -1) {
        int expected = -1;
        if (rangeCount.compare_exchange_strong(expected, -2)) {
            int found = 0;
            dl_iterate_phdr(Collect, &found);
            rangeCount.store(found, std::memory_order_release);
            n = found;
        }
    }
    // Before the ranges are known (the loader's own first blocks) everything is the game's.
    if (n < 0) return kGame;
    const auto address = reinterpret_cast<uintptr_t>(caller);
    for (int i = 0; i < n; ++i)
        if (address >= ranges[i].begin && address < ranges[i].end) return kGame;
    return kOther;
}

std::atomic<int64_t>& CountOf(uint32_t owner) {
    return owner == kGame ? gameBytes : otherBytes;
}

void* Allocate(size_t size, size_t alignment, const void* caller) noexcept {
    alignment = std::max(alignment, kHeader);
    const size_t offset = alignment;  // the header sits just below the user's block
    if (size > SIZE_MAX - offset - alignment) return nullptr;
    void* base = alignment == kHeader ? std::malloc(size + offset)
                                      : std::aligned_alloc(alignment, (size + offset + alignment - 1) / alignment * alignment);
    if (!base) return nullptr;
    char* user = static_cast<char*>(base) + offset;
    Header* h = reinterpret_cast<Header*>(user - kHeader);
    h->size = size;
    h->owner = OwnerOf(caller);
    h->offset = static_cast<uint32_t>(offset);
    CountOf(h->owner).fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    return user;
}

void* AllocateOrThrow(size_t size, size_t alignment, const void* caller) {
    for (;;) {
        if (void* p = Allocate(size ? size : 1, alignment, caller)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void Release(void* p) noexcept {
    if (!p) return;
    char* user = static_cast<char*>(p);
    Header* h = reinterpret_cast<Header*>(user - kHeader);
    CountOf(h->owner).fetch_sub(static_cast<int64_t>(h->size), std::memory_order_relaxed);
    std::free(user - h->offset);
}
}  // namespace

// Read by HeapUse through a weak reference: bytes the game holds by operator new now.
extern "C" uint64_t DyehouseCountedHeapBytes() {
    return static_cast<uint64_t>(std::max<int64_t>(0, gameBytes.load(std::memory_order_relaxed)));
}

#define DH_CALLER __builtin_return_address(0)

// clang-format off
__attribute__((noinline)) void* operator new(size_t n) { return AllocateOrThrow(n, kHeader, DH_CALLER); }
__attribute__((noinline)) void* operator new[](size_t n) { return AllocateOrThrow(n, kHeader, DH_CALLER); }
__attribute__((noinline)) void* operator new(size_t n, std::align_val_t a) { return AllocateOrThrow(n, static_cast<size_t>(a), DH_CALLER); }
__attribute__((noinline)) void* operator new[](size_t n, std::align_val_t a) { return AllocateOrThrow(n, static_cast<size_t>(a), DH_CALLER); }
__attribute__((noinline)) void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n ? n : 1, kHeader, DH_CALLER); }
__attribute__((noinline)) void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n ? n : 1, kHeader, DH_CALLER); }
__attribute__((noinline)) void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(n ? n : 1, static_cast<size_t>(a), DH_CALLER); }
__attribute__((noinline)) void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(n ? n : 1, static_cast<size_t>(a), DH_CALLER); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
// clang-format on
