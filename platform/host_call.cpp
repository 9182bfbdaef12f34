/*
 * Keeps the current call's record, suite and result pointer in module state, which the other
 * functions use without checking. BeginHostCall must therefore run first, and the rest need a
 * FilterRecord, which an About call does not supply.
 */
#include "platform/host_call.h"

namespace tonvale {

void BeginHostCall(int16_t selector, void* record, int16_t* result) {
    currentResult = result;
    if (selector == kSelectorAbout) {
        currentFilterRecord = nullptr;
        basicSuite = static_cast<AboutRecord*>(record)->sSPBasic;
        return;
    }
    currentFilterRecord = static_cast<FilterRecord*>(record);
    basicSuite = currentFilterRecord->sSPBasic;
    if (auto* big = currentFilterRecord->bigDocumentData) big->PluginUsing32BitCoordinates = 1;
}

bool HostOffersTiles() {
    const FilterRecord& record = *currentFilterRecord;
    // Tests for nonzero, not positive, so that a wrapped size still counts.
    return record.outTileWidth != 0 && record.outTileHeight != 0 && record.advanceState;
}

bool AdvanceState() {
    *currentResult = currentFilterRecord->advanceState ? currentFilterRecord->advanceState() : kBadParameters;
    return *currentResult == kNoError;
}

bool CheckAbort() {
    if (!currentFilterRecord->abortProc()) return false;
    *currentResult = kUserCancelled;
    return true;
}

}  // namespace tonvale
