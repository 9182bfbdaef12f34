/*
 * Scales a picture by its brightest mean in two passes over the host's tiles. PluginMain hands the
 * Start selector to RunTwoPassScaling, which checks the record and then runs VisitTiles twice:
 * once to gather brightestMean, once to apply it. The passes cannot be merged, because the scale
 * is known only when the last tile has been read. Both work through the globals
 * currentFilterRecord and currentResult.
 */
#include "plugins/Toprava/plugin.h"

#include <algorithm>

#include "platform/about_box.h"
#include "platform/host_call.h"
#include "platform/rects.h"
#include "plugins/Toprava/operator.h"

namespace tonvale::toprava {
namespace {

// Requests every tile of the filter rectangle in turn. False if the host failed or the user cancelled.
template <class Action>
bool VisitTiles(bool reportProgress, Action action) {
    const FilterRecord& record = *currentFilterRecord;
    const VRect area = ReadFilterRect();
    const int32_t tileHeight = record.outTileHeight;
    const int32_t tileWidth = record.outTileWidth;
    // Rounds up: a height of 250 with tiles of 100 gives 3 rows, the last clipped to 50. The tile
    // height must not be 0 here, so the record is checked before the first pass.
    const int32_t tileRows = (area.Height() + tileHeight - 1) / tileHeight;

    for (int32_t row = 0; row < tileRows; ++row) {
        const int32_t top = area.top + row * tileHeight;
        for (int32_t left = area.left; left < area.right; left += tileWidth) {
            WriteOutRect({top, left, std::min(top + tileHeight, area.bottom), std::min(left + tileWidth, area.right)});
            if (!AdvanceState()) return false;
            // The record is read again for each tile, since AdvanceState is what makes the host
            // supply the buffer and stride for the rectangle just requested.
            action(Tile{record.outData, ReadOutRect(), record.outRowBytes, record.depth});
        }
        if (reportProgress) record.progressProc(row + 1, tileRows);
        if (CheckAbort()) {
            WriteOutRect({});
            return false;
        }
    }
    return true;
}

void RunTwoPassScaling() {
    FilterRecord& record = *currentFilterRecord;
    if (!HostOffersTiles() || record.outTileWidth < 0 || record.outTileHeight < 0 || record.planes < 3) {
        *currentResult = kBadParameters;
        return;
    }
    record.outLoPlane = 0;
    record.outHiPlane = 2;

    float brightestMean = 0;
    if (!VisitTiles(false, [&](const Tile& tile) { AccumulateTileStatistics(tile, brightestMean); })) return;
    if (!VisitTiles(true, [&](const Tile& tile) { ScaleTileByMaximum(tile, brightestMean); })) return;
    WriteOutRect({});
}

}  // namespace

void PluginMain(int16_t selector, void* record, intptr_t*, int16_t* result) noexcept {
    BeginHostCall(selector, record, result);
    switch (selector) {
        case kSelectorAbout: OpenAboutDialog(*static_cast<AboutRecord*>(record)); break;
        case kSelectorPrepare: currentFilterRecord->bufferSpace = currentFilterRecord->maxSpace = 0; break;
        case kSelectorStart: RunTwoPassScaling(); break;
        // Start has done all the work by now, so the empty rectangle tells the host that nothing
        // more is wanted.
        case kSelectorContinue: WriteOutRect({}); break;
        case kSelectorParameters:
        case kSelectorFinish: break;
        default: *result = kBadParameters;
    }
}

}  // namespace tonvale::toprava
