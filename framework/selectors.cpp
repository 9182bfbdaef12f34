// The host's protocol: Parameters (not on every run), Prepare, Start, Continue, Finish. Start does all the work.
#include <algorithm>
#include <cstring>

#include "framework/dialog.h"
#include "framework/records.h"
#include "framework/render.h"
#include "framework/settings.h"
#include "platform/about_box.h"
#include "platform/host_call.h"
#include "platform/memory.h"
#include "platform/numeric.h"
#include "platform/rects.h"

namespace tonvale {
namespace {

void RunParametersSelector() { ResetRecords(); }

void RunPrepareSelector() {
    // Parameters may not have run, or only one handle may exist. ResetRecords covers both cases,
    // and leaves the records locked just as LockRecords does.
    if (RecordsExist()) {
        LockRecords();
    } else {
        ResetRecords();
    }

    FilterRecord& record = *currentFilterRecord;
    const VRect rect = ReadFilterRect();
    const int32_t cap = currentPlugin->variants.estimateSideCap;
    // For a rectangle of 1000 by 800, a cap of 500 and 3 planes, this gives 250,000 pixels, and
    // maxSpace becomes at most 2 × 250,000 × 3 = 1,500,000. The sum is done in double, so that a
    // very large document is clamped to INT32_MAX and does not overflow. maxSpace is only ever
    // lowered.
    const double pixels = double(Area(std::min(rect.Width(), cap), std::min(rect.Height(), cap)));
    const int32_t planes = record.planes + (record.maskData ? 1 : 0);
    record.bufferSpace = 0;
    record.maxSpace = std::min(record.maxSpace, TruncateClamp(2 * pixels * planes, 0, INT32_MAX));
}

void RunStartSelector() {
    if (!LockRecords()) return;
    if (currentFilterRecord->planes < 3) {
        *currentResult = kBadParameters;
        return;
    }
    // Loading comes before the copy is taken, so a cancelled dialog goes back to the loaded
    // settings, not to what the record held before them.
    LoadSettings();

    // The dialog edits the record in place.
    const HeapArray<std::byte> loaded(currentPlugin->record.size);
    std::memcpy(loaded.data(), currentParams, loaded.size());

    if (ShowSettingsDialog() == kDialogAccepted) {
        // The operator reads the settings that the dialog left in the locked record, so the render
        // has to happen before this call ends and unlocks it.
        RenderWholeImage();
    } else {
        std::memcpy(currentParams, loaded.data(), loaded.size());
        *currentResult = kUserCancelled;
    }
}

// Hosts call Continue until all three are empty, and the preview has set two of them.
void RunContinueSelector() {
    WriteInRect({});
    WriteOutRect({});
    WriteMaskRect({});
}

void RunFinishSelector() {
    // The records have to be locked again, because RunSelector unlocks them at the end of each
    // filter call. Saving reads the fields through currentParams.
    if (LockRecords()) SaveSettings();
}

}  // namespace

// Points the shared globals at this call's plug-in and data slot, runs one selector, and turns
// exceptions into result codes, since none may cross into the host. The globals must be set before
// the switch, because the record functions follow them without a check.
void RunSelector(const Plugin& plugin, int16_t selector, void* record, intptr_t* data, int16_t* result) noexcept {
    BeginHostCall(selector, record, result);
    currentPlugin = &plugin;
    currentDataSlot = data;
    try {
        switch (selector) {
            case kSelectorAbout: OpenAboutDialog(*static_cast<AboutRecord*>(record)); break;
            case kSelectorParameters: RunParametersSelector(); break;
            case kSelectorPrepare: RunPrepareSelector(); break;
            case kSelectorStart: RunStartSelector(); break;
            case kSelectorContinue: RunContinueSelector(); break;
            case kSelectorFinish: RunFinishSelector(); break;
            default: *result = kBadParameters;
        }
    } catch (const HostError& error) {
        *result = error.code;
    } catch (...) {
        *result = kOutOfMemory;  // Only the heap throws anything else.
    }
    // About passes an AboutRecord, which has no handles to unlock. For the other selectors this
    // stands after the handlers, so the records are unlocked even when the work threw or stopped
    // early.
    if (selector != kSelectorAbout) UnlockRecords();
}

}  // namespace tonvale
