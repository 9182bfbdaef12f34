/*
 * Keeps the settings and the preview state in handles that the host owns, and turns them into
 * plain pointers for the length of a call. ResetRecords makes what is missing and then goes
 * through LockRecords, which sets currentParams and currentState; the defaults are written through
 * those pointers, so locking has to come first. UnlockRecords ends the access.
 */
#include "framework/records.h"

#include <cstring>

#include "platform/host_call.h"

namespace tonvale {
namespace {

const HandleProcs& Handles() { return *currentFilterRecord->handleProcs; }

// The slot holds the handle itself as an integer, so zero means that there is no preview state
// yet.
Handle StateHandle() { return reinterpret_cast<Handle>(*currentDataSlot); }

// Zeroed, so that a field without a default is never saved as whatever the memory held. Null on failure.
Handle NewZeroedHandle(int32_t size) {
    const Handle handle = Handles().newProc(size);
    if (!handle) return nullptr;

    void* contents = Handles().lockProc(handle, true);
    if (!contents) {
        // Nothing else knows of this handle yet, so it would leak if it were not disposed of here.
        Handles().disposeProc(handle);
        return nullptr;
    }
    std::memset(contents, 0, size);
    Handles().unlockProc(handle);
    return handle;
}

}  // namespace

bool RecordsExist() { return currentFilterRecord->parameters && StateHandle(); }

void ResetRecords() {
    Handle& parameters = currentFilterRecord->parameters;
    if (!parameters) parameters = NewZeroedHandle(currentPlugin->record.size);
    // A handle that was made stays in its place even if the other fails, so a later reset asks
    // only for the one still missing.
    if (!StateHandle()) *currentDataSlot = reinterpret_cast<intptr_t>(NewZeroedHandle(sizeof(PreviewState)));

    if (!RecordsExist()) {
        *currentResult = kOutOfMemory;
    } else if (LockRecords()) {
        currentPlugin->FillDefaultParams();
        ResetPreviewState();
    }
}

bool LockRecords() {
    if (!RecordsExist()) {
        *currentResult = kBadParameters;
        return false;
    }
    // If only one lock succeeds, it is still held when this returns false. UnlockRecords goes by
    // the handles, not by these pointers, and so releases it.
    currentParams = Handles().lockProc(currentFilterRecord->parameters, true);
    currentState = static_cast<PreviewState*>(Handles().lockProc(StateHandle(), true));
    if (currentParams && currentState) return true;
    *currentResult = kOutOfMemory;
    return false;
}

void UnlockRecords() {
    if (StateHandle()) Handles().unlockProc(StateHandle());
    if (currentFilterRecord->parameters) Handles().unlockProc(currentFilterRecord->parameters);
}

void ResetPreviewState() { *currentState = {}; }

}  // namespace tonvale
