/*
 * Supplies the memory, suite and descriptor callbacks and keeps account of what the plug-in has
 * taken. The constructor points the callback tables at member functions. Memory is held in pools
 * keyed by address and descriptors in a map keyed by number; freeing removes the entry, and a
 * wrong free is counted. Unsettled adds up what is still out. Callbacks that a test can make fail
 * ask Fails before they change anything.
 */
#include "host/services.h"

#include <algorithm>
#include <cstring>

namespace tonvale::host {
namespace {

constexpr SPErr kSuiteNotFound = FourCC("S!Fd");
constexpr SPErr kKeyNotFound = -1715;
constexpr SPErr kBlockRefused = 0x4D650000;  // Hosts differ. This one catches a caller that tests only 16 bits.

template <class Suite>
bool Names(const char* name, int32_t version) {
    return std::strcmp(name, Suite::kName) == 0 && version == Suite::kVersion;
}

}  // namespace

Services::Services() {
    handleProcs.version = 1;
    handleProcs.slotCount = 8;
    handleProcs.newProc = kCallback<&Services::NewHandle>;
    handleProcs.disposeProc = kCallback<&Services::DisposeHandle>;
    handleProcs.lockProc = kCallback<&Services::LockHandle>;
    handleProcs.unlockProc = kCallback<&Services::UnlockHandle>;

    bufferProcs.version = 2;
    bufferProcs.slotCount = 5;
    bufferProcs.allocateProc = kCallback<&Services::AllocateBuffer>;
    bufferProcs.lockProc = kCallback<&Services::LockBuffer>;
    bufferProcs.unlockProc = kCallback<&Services::UnlockBuffer>;
    bufferProcs.freeProc = kCallback<&Services::FreeBuffer>;

    basicSuite.AcquireSuite = kCallback<&Services::AcquireSuite>;
    basicSuite.ReleaseSuite = kCallback<&Services::ReleaseSuite>;
    basicSuite.AllocateBlock = kCallback<&Services::AllocateBlock>;
    basicSuite.FreeBlock = kCallback<&Services::FreeBlock>;

    registrySuite_.Register = kCallback<&Services::Register>;
    registrySuite_.Get = kCallback<&Services::Get>;

    descriptorSuite_.Make = kCallback<&Services::Make>;
    descriptorSuite_.Free = kCallback<&Services::FreeDescriptor>;
    descriptorSuite_.PutUnitFloat = kCallback<&Services::PutUnitFloat>;
    descriptorSuite_.PutBoolean = kCallback<&Services::PutBoolean>;
    descriptorSuite_.GetUnitFloat = kCallback<&Services::GetUnitFloat>;
    descriptorSuite_.GetBoolean = kCallback<&Services::GetBoolean>;
}

// Zero means that the plug-in has tidied up. Buffers, blocks and descriptors count for as long as
// they exist, but a handle counts only while locked. A suite counts once if its loans do not
// balance, whether released too seldom or too often.
size_t Services::Unsettled() const {
    return misuses_ + buffers_.size() + blocks_.size() + descriptors_.size() +
           std::ranges::count_if(handles_, [](const auto& handle) { return handle.second.locked; }) +
           std::ranges::count_if(suiteLoans_, [](const auto& suite) { return suite.second != 0; });
}

// The pool owns the bytes, and their address serves as the id. A negative size from a caller turns
// into an enormous size_t, whose exception is a kind of bad_alloc, so it ends as null too.
void* Services::Allocate(Pool& pool, Callback callback, size_t size) {
    if (Fails(callback)) return nullptr;
    try {
        auto bytes = std::make_unique_for_overwrite<std::byte[]>(size);
        void* address = bytes.get();
        pool[address].bytes = std::move(bytes);
        return address;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* Services::Lock(Pool& pool, Callback callback, void* id) {
    if (Fails(callback)) return nullptr;
    // An unknown id throws here, and since the callback is noexcept that ends the program on the
    // spot instead of passing as an ordinary error.
    pool.at(id).locked = true;
    return id;
}

// Extracting the entry releases its memory when this returns. An id that is unknown, null or
// already freed is a misuse; so is a block that is still locked, though it is freed all the same.
void Services::Free(Pool& pool, const void* id) {
    const auto block = pool.extract(id);
    if (!block || block.mapped().locked) ++misuses_;
}

Handle Services::NewHandle(int32_t size) {
    void* contents = Allocate(handles_, Callback::kNewHandle, size);
    if (contents) std::memset(contents, 0xA5, size);  // No host promises zeros.
    // The handle's value is the address of the contents themselves, not of a pointer to them, so a
    // plug-in has to get at them through the lock callback.
    return static_cast<Handle>(contents);
}

OSErr Services::AllocateBuffer(int32_t size, BufferID* buffer) {
    *buffer = static_cast<BufferID>(Allocate(buffers_, Callback::kAllocateBuffer, size));
    return *buffer ? kNoError : kOutOfMemory;
}

SPErr Services::AcquireSuite(const char* name, int32_t version, const void** suite) {
    const bool isRegistry = Names<DescriptorRegistrySuite>(name, version);
    // A failure on request looks just like a suite the host lacks, and *suite is left untouched.
    // The version must match exactly.
    if (Fails(Callback::kAcquireSuite) || !(isRegistry || Names<ActionDescriptorSuite>(name, version))) {
        return kSuiteNotFound;
    }
    *suite = isRegistry ? static_cast<const void*>(&registrySuite_) : &descriptorSuite_;
    ++suiteLoans_[name];
    return kNoError;
}

SPErr Services::ReleaseSuite(const char* name, int32_t) {
    // An extra release takes the count below zero, which Unsettled notices as well.
    --suiteLoans_[name];
    return kNoError;
}

SPErr Services::AllocateBlock(uint32_t size, void** block) {
    *block = Allocate(blocks_, Callback::kAllocateBlock, size);
    return *block ? kNoError : kBlockRefused;
}

SPErr Services::FreeBlock(void* block) {
    Free(blocks_, block);
    return kNoError;
}

SPErr Services::Register(const char* key, Descriptor descriptor, Boolean persistent) {
    if (Fails(Callback::kRegistry)) return kInjectedError;
    // Stores a copy of the items, so the plug-in can free its descriptor afterwards. Without the
    // persistent flag the call succeeds but keeps nothing.
    if (persistent) registry[key] = descriptors_.at(descriptor);
    return kNoError;
}

// An unknown key is no error: the call succeeds with a null descriptor, which the caller must test
// for. A known one yields a fresh copy that the caller has to free.
SPErr Services::Get(const char* key, Descriptor* descriptor) {
    if (Fails(Callback::kRegistry)) return kInjectedError;
    *descriptor = registry.contains(key) ? Lend(registry.at(key)) : nullptr;
    return kNoError;
}

Descriptor Services::Lend(DescriptorItems items) {
    // A descriptor is a running number dressed as a pointer and must never be dereferenced.
    // Numbers are not handed out again, so a second free finds no entry and is counted.
    const auto descriptor = reinterpret_cast<Descriptor>(++lastDescriptor_);
    descriptors_[descriptor] = std::move(items);
    return descriptor;
}

SPErr Services::Make(Descriptor* descriptor) {
    if (Fails(Callback::kDescriptor)) return kInjectedError;
    *descriptor = Lend({});
    return kNoError;
}

SPErr Services::FreeDescriptor(Descriptor descriptor) {
    if (descriptors_.erase(descriptor) == 0) ++misuses_;
    return kNoError;
}

SPErr Services::PutUnitFloat(Descriptor descriptor, uint32_t key, uint32_t unit, double value) {
    if (Fails(Callback::kDescriptor)) return kInjectedError;
    descriptors_.at(descriptor).push_back({key, unit, value});
    return kNoError;
}

SPErr Services::GetUnitFloat(Descriptor descriptor, uint32_t key, uint32_t* unit, double* value) {
    if (Fails(Callback::kDescriptor)) return kInjectedError;
    const DescriptorItems& items = descriptors_.at(descriptor);
    // Takes the first item with the key, so of two puts under one key the earlier is read.
    const auto item = std::ranges::find(items, key, &DescriptorItem::key);
    if (item == items.end()) return kKeyNotFound;
    *unit = item->unit;
    *value = item->value;
    return kNoError;
}

SPErr Services::GetBoolean(Descriptor descriptor, uint32_t key, Boolean* value) {
    uint32_t unit = 0;
    double number = 0;
    // A boolean is read as a number, with anything but 0 as true. Going through GetUnitFloat also
    // means the failure rule is asked just once, and on an error *value keeps what it held.
    const SPErr error = GetUnitFloat(descriptor, key, &unit, &number);
    if (error == kNoError) *value = number != 0;
    return error;
}

}  // namespace tonvale::host
