// The stand-in host's handles, buffers and three suites, all in memory, with a ledger of what is on loan.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/callback.h"

namespace tonvale::host {

struct DescriptorItem {
    uint32_t key;
    uint32_t unit;  // 0 marks a boolean.
    double value;

    bool operator==(const DescriptorItem&) const = default;
};

using DescriptorItems = std::vector<DescriptorItem>;  // In the order in which they were put.

class Services {
public:
    Services();

    bool Fails(Callback callback) const { return fails && fails(callback); }

    // Locks, buffers, blocks, suites and descriptors not yet returned, plus anything returned that was never lent.
    size_t Unsettled() const;

    HandleProcs handleProcs = {};
    BufferProcs bufferProcs = {};
    SPBasicSuite basicSuite = {};
    std::map<std::string, DescriptorItems> registry;
    FailureRule fails;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        bool locked = false;
    };
    using Pool = std::map<const void*, Block>;  // By address, which is also the block's handle or buffer id.

    void* Allocate(Pool& pool, Callback callback, size_t size);
    void* Lock(Pool& pool, Callback callback, void* id);
    void Free(Pool& pool, const void* id);

    Handle NewHandle(int32_t size);
    void DisposeHandle(Handle handle) { Free(handles_, handle); }
    void* LockHandle(Handle handle, Boolean) { return Lock(handles_, Callback::kLockHandle, handle); }
    void UnlockHandle(Handle handle) { handles_.at(handle).locked = false; }

    OSErr AllocateBuffer(int32_t size, BufferID* buffer);
    void* LockBuffer(BufferID buffer, Boolean) { return Lock(buffers_, Callback::kLockBuffer, buffer); }
    void UnlockBuffer(BufferID buffer) { buffers_.at(buffer).locked = false; }
    void FreeBuffer(BufferID buffer) { Free(buffers_, buffer); }

    SPErr AcquireSuite(const char* name, int32_t version, const void** suite);
    SPErr ReleaseSuite(const char* name, int32_t version);
    SPErr AllocateBlock(uint32_t size, void** block);
    SPErr FreeBlock(void* block);

    SPErr Register(const char* key, Descriptor descriptor, Boolean persistent);
    SPErr Get(const char* key, Descriptor* descriptor);

    Descriptor Lend(DescriptorItems items);
    SPErr Make(Descriptor* descriptor);
    SPErr FreeDescriptor(Descriptor descriptor);
    SPErr PutUnitFloat(Descriptor descriptor, uint32_t key, uint32_t unit, double value);
    SPErr PutBoolean(Descriptor descriptor, uint32_t key, Boolean value) {
        return PutUnitFloat(descriptor, key, 0, value);
    }
    SPErr GetUnitFloat(Descriptor descriptor, uint32_t key, uint32_t* unit, double* value);
    SPErr GetBoolean(Descriptor descriptor, uint32_t key, Boolean* value);

    DescriptorRegistrySuite registrySuite_ = {};
    ActionDescriptorSuite descriptorSuite_ = {};
    Pool handles_;
    Pool buffers_;
    Pool blocks_;
    std::map<std::string, int> suiteLoans_;
    std::map<Descriptor, DescriptorItems> descriptors_;
    uintptr_t lastDescriptor_ = 0;
    size_t misuses_ = 0;
};

}  // namespace tonvale::host
