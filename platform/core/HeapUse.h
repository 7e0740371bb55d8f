#pragma once
// Bytes the C heap has handed out and not had back (malloc and operator new alike, the libraries'
// included), for memory budgets. 0 where the C library cannot say.
#include <cstdint>
#include <optional>

namespace HeapUse {
uint64_t BytesInUse();
// The game's own C++ heap, where the program was built with the counting allocator of the memory
// benchmark (bench/heap); none otherwise.
std::optional<uint64_t> CountedGameBytes();
}
