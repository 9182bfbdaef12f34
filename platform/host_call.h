// The host call in progress. Hosts call a plug-in on one thread, one call at a time, so this is plain module state.
#pragma once

#include "platform/host_abi.h"

namespace tonvale {

inline FilterRecord* currentFilterRecord = nullptr;  // Null during About, which passes an AboutRecord.
inline int16_t* currentResult = nullptr;
inline SPBasicSuite* basicSuite = nullptr;

// Carries a result code from deep inside an operator up to the entry point.
struct HostError {
    OSErr code;
};

// Fills the module state from the arguments of an entry point, and opts in to 32-bit coordinates.
void BeginHostCall(int16_t selector, void* record, int16_t* result);

// Whether the host can deliver output pixels on request. A large tile size may have wrapped to a negative one.
bool HostOffersTiles();

// Has the host deliver what the record asks for. Its answer becomes the call's result; true if that is success.
bool AdvanceState();

// Asks whether the user has cancelled, and if so makes that the call's result.
bool CheckAbort();

}  // namespace tonvale
