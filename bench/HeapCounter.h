// The bytes the benchmark program holds on the heap, now and at most since the last Reset: every
// operator new and delete of the program passes through the counter.
#pragma once

#include <cstddef>

class HeapCounter {
public:
    // Starts a new peak from what is held now.
    static void Reset();
    static std::size_t Current();
    static std::size_t Peak();
};
