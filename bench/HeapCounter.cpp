/*
 * Replaces the program's operator new and delete to keep a running total of heap bytes and its
 * peak. Allocations pass through Counted, which raises both figures, and frees through Release,
 * which lowers the total only. Memory taken directly from malloc is not counted. The atomics are
 * relaxed because they carry nothing but numbers between threads.
 */
#include "HeapCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// What malloc really hands out (malloc_usable_size), not what was asked for, so that a freed
// block takes back exactly what it added.
std::atomic<std::size_t> g_current {0};
std::atomic<std::size_t> g_peak {0};

void* Counted(void* block)
{
    if (!block)
        return nullptr;
    // fetch_add returns the total before the addition, so the size is added once more to get the
    // total with this block.
    const std::size_t now = g_current.fetch_add(malloc_usable_size(block), std::memory_order_relaxed)
        + malloc_usable_size(block);
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange loads the present peak into peak, so the loop ends once this total is
    // stored or another thread has recorded one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return block;
}

void* Allocate(std::size_t size)
{
    // malloc(0) may return null, which would look like exhausted memory, while operator new must
    // return a real pointer even for size 0.
    void* block = Counted(std::malloc(size ? size : 1));
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t align)
{
    const auto alignment = static_cast<std::size_t>(align);
    void* block = nullptr;
    // posix_memalign rejects alignments below the size of a pointer, so smaller ones are raised to
    // it.
    if (posix_memalign(&block, std::max(alignment, sizeof(void*)), size ? size : 1) != 0)
        throw std::bad_alloc();
    return Counted(block);
}

void Release(void* block)
{
    if (!block)
        return;
    // The size has to be read before free, after which the block may no longer be looked at.
    g_current.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

void HeapCounter::Reset()
{
    // The peak restarts at the held total, not at 0: with 1,000 bytes held, a run that adds 300
    // and frees them leaves a peak of 1,300. Callers subtract what was held before.
    g_peak.store(g_current.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

std::size_t HeapCounter::Current()
{
    return g_current.load(std::memory_order_relaxed);
}

std::size_t HeapCounter::Peak()
{
    return g_peak.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms skip Allocate, so a failed malloc comes back as null instead of an exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
// Aligned blocks need no release of their own, since free also takes what posix_memalign returned.
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
