// The two records that live in host handles between calls: the plug-in's settings, and the preview's state.
#pragma once

#include "framework/plugin.h"

namespace tonvale {

struct PreviewState {
    VRect viewRect = {};     // The dialog's preview area while it opens; then the preview's own pixel rectangle.
    float previewScale = 1;  // How much the preview is reduced. It outlives the dialog: some operators read it.
    BufferID previewBufferId = nullptr;
    uint8_t* previewPixels = nullptr;  // The PreviewImage: the document's planes, one after another, in 8 bits.
    int32_t previewWidth = 0;
    int32_t previewHeight = 0;
    int32_t previewPlaneSize = 0;
};

// All four are valid only within one call, and the last two only after LockRecords.
inline const Plugin* currentPlugin = nullptr;
inline intptr_t* currentDataSlot = nullptr;
inline void* currentParams = nullptr;
inline PreviewState* currentState = nullptr;

template <class Params>
Params& CurrentParams() {
    return *static_cast<Params*>(currentParams);
}

template <class Value = float>
Value& CurrentSetting(size_t offset) {
    return *reinterpret_cast<Value*>(static_cast<std::byte*>(currentParams) + offset);
}

// The whole part of previewScale: every how-manyth pixel the preview shows.
inline int32_t PreviewStep() { return int32_t(currentState->previewScale); }

bool RecordsExist();

// Creates whichever handle is missing, locks both, and fills in the defaults. A failure becomes the call's result.
void ResetRecords();

// True if both are locked; otherwise the failure is the call's result.
bool LockRecords();
void UnlockRecords();

void ResetPreviewState();

}  // namespace tonvale
