/*
 * Backs the work arrays with host or heap blocks, turning host refusals and oversized requests
 * into HostError. Host blocks go through the current call's basicSuite.
 */
#include "platform/memory.h"

#include "platform/host_call.h"

namespace tonvale {

void* AllocateHostBlock(size_t bytes) {
    if (!basicSuite) throw HostError{kNoAllocator};
    void* block = nullptr;
    // The cast loses nothing for sizes from CountBytes, which stay within INT32_MAX.
    if (basicSuite->AllocateBlock(uint32_t(bytes), &block) != kNoError || !block) throw HostError{kOutOfMemory};
    return block;
}

void ReleaseHostBlock(void* block) {
    if (basicSuite) basicSuite->FreeBlock(block);
}

void* AllocateHeapBlock(size_t bytes) { return ::operator new(bytes); }

void ReleaseHeapBlock(void* block) { ::operator delete(block); }

size_t CountBytes(uint64_t count, size_t elementSize) {
    if (!FitsInMemory(count, elementSize)) throw HostError{kOutOfMemory};
    return size_t(count) * elementSize;
}

}  // namespace tonvale
