#pragma once
// Bytes the C heap has handed out and not had back (malloc and operator new alike, the libraries'
// included), for memory budgets. 0 where the C library cannot say.
#include <cstdint>

namespace HeapUse {
uint64_t BytesInUse();
}
