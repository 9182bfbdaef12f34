/*
 * Replaces the global allocation operators so that bytes held through them are counted in
 * liveBytes, with the highest total in peakBytes. The other forms end in the nothrow new or the
 * plain delete, which do the counting.
 */
#include "tests/support/heap.h"

#include <malloc.h>

#include <algorithm>
#include <new>

namespace heap = tonvale::test::heap;

void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    void* block = heap::refuses && (*heap::refuses)() ? nullptr : malloc(bytes);
    // A refused block is null and counts as 0. The usable size may exceed the request, so delete
    // subtracts the same measure.
    heap::liveBytes += malloc_usable_size(block);
    heap::peakBytes = std::max(heap::peakBytes, heap::liveBytes);
    return block;
}

void* operator new(size_t bytes) {
    if (void* block = operator new(bytes, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    heap::liveBytes -= malloc_usable_size(block);
    free(block);
}

// The sanitizer's runtime brings all the other forms too, so they do not fall back on these by themselves.
void* operator new[](size_t bytes) { return operator new(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }
