/*
 * Runs the plug-in's operator in place on pixels that the host delivers. RenderWholeImage sets the
 * planes and the out rectangle, has the host fill outData through AdvanceState, and hands that
 * buffer to RunOperator, which picks the function for the document's depth. RunOnPackedRows holds
 * a PackedRows around the call, so the operator sees rows without gaps and the host gets its own
 * layout back.
 */
#include "framework/render.h"

#include <cstring>

#include "framework/records.h"
#include "platform/host_call.h"
#include "platform/memory.h"
#include "platform/rects.h"

namespace tonvale {
namespace {

// Closes up the gaps between the host's rows for as long as it lives. Done in place, because a second copy of a
// large photograph may not fit; the gaps are the host's, so they are put back as they were.
class PackedRows {
public:
    // Ten 8-bit pixels use 30 bytes; with a rowBytes of 32 the gap is 2, and 4 rows have 3 gaps,
    // so 6 bytes are saved. The last row's padding is not touched. gaps_ is sized from gap_ and
    // gapCount_, so it must be declared after them.
    PackedRows(void* data, int32_t rows, size_t usedBytes, size_t rowBytes)
        : data_(static_cast<std::byte*>(data)),
          used_(usedBytes),
          gap_(rowBytes > usedBytes ? rowBytes - usedBytes : 0),
          gapCount_(gap_ > 0 ? rows - 1 : 0),
          gaps_(uint64_t{gapCount_} * gap_) {
        // Goes from the top down. Row i + 1 moves to a lower address, over gap i, which therefore
        // has to be saved first. It does not reach gap i + 1. Source and target may overlap, hence
        // memmove.
        for (size_t i = 0; i < gapCount_; ++i) {
            std::memcpy(&gaps_[i * gap_], Gap(i), gap_);
            std::memmove(data_ + (i + 1) * used_, Gap(i) + gap_, used_);
        }
    }

    ~PackedRows() {
        // Goes from the bottom up, because rows now move to higher addresses and would overwrite
        // packed rows still waiting. Each row leaves before its gap is written, as the gap's place
        // may still hold part of that row.
        for (size_t i = gapCount_; i-- > 0;) {
            std::memmove(Gap(i) + gap_, data_ + (i + 1) * used_, used_);
            std::memcpy(Gap(i), &gaps_[i * gap_], gap_);
        }
    }

private:
    std::byte* Gap(size_t afterRow) const { return data_ + afterRow * (used_ + gap_) + used_; }

    std::byte* data_;
    size_t used_;
    size_t gap_;
    size_t gapCount_;
    HeapArray<std::byte> gaps_;
};

template <class Sample>
void RunOnPackedRows(RgbOperator<Sample> process, void* data, const VRect& rect, int32_t rowBytes) {
    // An empty rectangle has to stop here: with no rows, rows - 1 would wrap round to a huge
    // number of gaps.
    if (!process || rect.Empty()) return;
    const PackedRows packed(data, rect.Height(), 3 * sizeof(Sample) * rect.Width(), rowBytes);
    process(rect.Width(), rect.Height(), static_cast<Sample*>(data));
}

}  // namespace

void RunOperator(void* data, const VRect& rect, int32_t rowBytes) {
    // finalOperators replaces the whole set. A depth that it leaves null does nothing, and does
    // not fall back to the plug-in's ordinary operator.
    const RgbOperators operators = currentPlugin->variants.finalOperators.value_or(currentPlugin->operators);
    switch (currentFilterRecord->depth) {
        case 8: return RunOnPackedRows(operators.ProcessRgb8, data, rect, rowBytes);
        case 16: return RunOnPackedRows(operators.ProcessRgb16, data, rect, rowBytes);
        case 32: return RunOnPackedRows(operators.ProcessRgb32, data, rect, rowBytes);
    }
}

void RenderWholeImage() {
    FilterRecord& record = *currentFilterRecord;
    record.progressProc(1, 10);
    if (!HostOffersTiles()) {
        *currentResult = kBadParameters;
        return;
    }

    const VRect rect = ReadFilterRect();
    // The second argument is the bytes in a pixel of three samples: 3 at a depth of 8, 6 at 16 and
    // 12 at 32.
    if (!FitsInMemory(Area(rect.Width(), rect.Height()), 3 * record.depth / 8)) {
        *currentResult = kOutOfMemory;
        return;
    }
    record.outLoPlane = 0;
    record.outHiPlane = 2;
    WriteOutRect(rect);
    record.progressProc(5, 10);
    if (!AdvanceState()) return;

    const bool reportsOperator = currentPlugin->variants.reportsOperatorProgress;
    if (reportsOperator) record.progressProc(7, 10);
    // outData, outRowBytes and the out rectangle are read only now, because AdvanceState is what
    // makes the host deliver them.
    RunOperator(record.outData, ReadOutRect(), record.outRowBytes);
    if (reportsOperator) record.progressProc(10, 10);

    CheckAbort();
    WriteOutRect({});
}

}  // namespace tonvale
