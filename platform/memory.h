// Working memory, from the host or from the general heap. A refusal is thrown: no caller sees a null block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tonvale {

// Throws HostError: kOutOfMemory if the host refuses, kNoAllocator if it has no basic suite.
void* AllocateHostBlock(size_t bytes);
void ReleaseHostBlock(void* block);

// Throws std::bad_alloc.
void* AllocateHeapBlock(size_t bytes);
void ReleaseHeapBlock(void* block);

// width × height, wide enough never to wrap.
constexpr uint64_t Area(int32_t width, int32_t height) {
    return width > 0 && height > 0 ? uint64_t(width) * uint64_t(height) : 0;
}

// No 32-bit process could supply more than an int32 of bytes, so whatever fits can be indexed with an int32.
constexpr bool FitsInMemory(uint64_t count, size_t elementSize) {
    return count <= INT32_MAX && count * elementSize <= INT32_MAX;
}

// The bytes of `count` elements. Throws HostError with kOutOfMemory if they do not fit.
size_t CountBytes(uint64_t count, size_t elementSize);

// An owned array of plain numbers, left uninitialised. Neither source promises 16-byte alignment.
template <class T, void* (*Allocate)(size_t), void (*Release)(void*)>
class WorkArray {
public:
    explicit WorkArray(uint64_t count)
        : elements_(count > 0 ? static_cast<T*>(Allocate(CountBytes(count, sizeof(T)))) : nullptr),
          size_(size_t(count)) {}

    size_t size() const { return size_; }
    T* data() const { return elements_.get(); }
    T* begin() const { return data(); }
    T* end() const { return data() + size_; }
    T& operator[](size_t index) const { return data()[index]; }

private:
    struct Releaser {
        void operator()(T* block) const { Release(block); }
    };

    std::unique_ptr<T, Releaser> elements_;
    size_t size_;
};

template <class T>
using HostArray = WorkArray<T, AllocateHostBlock, ReleaseHostBlock>;

template <class T>
using HeapArray = WorkArray<T, AllocateHeapBlock, ReleaseHeapBlock>;

}  // namespace tonvale
