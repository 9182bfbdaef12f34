/*
 * Fetches a reduced copy of the document from the host, runs the plug-in's operator on it, counts
 * a histogram and shows the result. FitPreviewScale picks the reduction, SizePreview turns it into
 * a request and a planar byte buffer, UpdatePreview fills and processes that buffer, and
 * DisplayPreview hands it to the host. They share currentState, where a null previewPixels means
 * that there is no image to fill or show. Sizing has to come before updating, because it sets the
 * request rectangle and the plane size that the rest relies on.
 */
#include "framework/preview.h"

#include <algorithm>
#include <functional>

#include "framework/dialog.h"
#include "framework/records.h"
#include "framework/samples.h"
#include "platform/host_call.h"
#include "platform/image_modes.h"
#include "platform/rects.h"

namespace tonvale {
namespace {

// 32767 × 65536 still fits a signed 32-bit integer, while 32768 × 65536 would not.
constexpr float kLargestScale = INT16_MAX;  // The host takes its sampling rate in 16.16 fixed point.
constexpr int16_t kPadWithWhite = 255;

void MulDivRect(VRect& rect, int16_t numerator, int16_t denominator) {
    if (denominator == 0) return;
    // Integer division drops the fraction: at 1 / 4, a side at 1003 moves to 250.
    for (int32_t* side : {&rect.top, &rect.left, &rect.bottom, &rect.right}) *side = *side * numerator / denominator;
}

void DeriveViewRect() {
    currentState->viewRect = ReadFilterRect();
    MulDivRect(currentState->viewRect, 1, int16_t(PreviewStep()));
}

void PreparePreviewRequest() {
    DeriveViewRect();
    PreviewState& state = *currentState;
    FilterRecord& record = *currentFilterRecord;

    const bool possible =
        !state.viewRect.Empty() && FitsInMemory(Area(state.viewRect.Width(), state.viewRect.Height()), record.planes);
    // An empty request makes the plane size 0, so AllocPreviewBuffer allocates nothing and the
    // preview stays blank.
    const VRect request = possible ? state.viewRect : VRect{};
    WriteInRect(request);
    WriteMaskRect(request);
    record.inputRate = record.maskRate = PreviewStep() * kFixedOne;
    record.inputPadding = record.maskPadding = kPadWithWhite;

    state.previewWidth = request.Width();
    state.previewHeight = request.Height();
    state.previewPlaneSize = state.previewWidth * state.previewHeight;
}

void AllocPreviewBuffer() {
    PreviewState& state = *currentState;
    if (state.previewPlaneSize == 0) return;

    const BufferProcs& buffers = *currentFilterRecord->bufferProcs;
    BufferID buffer = nullptr;
    // One byte per sample whatever the document's depth, for all its planes and not just the three
    // colours. A refusal leaves previewPixels null, which the other functions check.
    if (buffers.allocateProc(currentFilterRecord->planes * state.previewPlaneSize, &buffer) != kNoError) return;

    state.previewPixels = static_cast<uint8_t*>(buffers.lockProc(buffer, true));
    if (state.previewPixels) {
        state.previewBufferId = buffer;
    } else {
        // The buffer was allocated but could not be locked. FreePreviewBuffer goes by
        // previewPixels and would skip it, so it is given back here.
        buffers.freeProc(buffer);
    }
}

uint8_t* PreviewPlane(int32_t plane) { return currentState->previewPixels + plane * currentState->previewPlaneSize; }

// Changes which planes inData holds, so inData must be read again after each call.
bool RequestPlanes(int16_t first, int16_t last) {
    currentFilterRecord->inLoPlane = first;
    currentFilterRecord->inHiPlane = last;
    return AdvanceState();
}

// Converts the rows that the host has just delivered, `rowLength` samples each, into contiguous ones.
template <class Sample, class Out, class Convert>
void ReadDelivered(Sample* delivered, int32_t rowLength, Out* out, Convert convert) {
    for (int32_t y = 0; y < currentState->previewHeight; ++y) {
        const Sample* row = RowAt(delivered, currentFilterRecord->inRowBytes, y);
        // The output position carries on from row to row, which drops whatever padding inRowBytes
        // includes.
        out = std::transform(row, row + rowLength, out, convert);
    }
}

uint8_t ToPreviewByte(uint8_t sample) { return sample; }
// Full scale is 32768 here, not 65535: 32768 gives 327680 / 1285 = 255, and 16384 gives 127.
// Larger samples are held to 255.
uint8_t ToPreviewByte(uint16_t sample) { return uint8_t(std::min(10 * sample / 1285, 255)); }
uint8_t ToPreviewByte(float sample) { return uint8_t(TruncateClamp(sample * 255, 0, 255)); }

void FetchPreview() {
    if (!currentState->previewPixels) return;
    const FilterRecord& record = *currentFilterRecord;
    // One plane per request, so the samples arrive contiguous and go straight to their own plane
    // of the buffer. The first failed request ends the loop.
    for (int16_t plane = 0; plane < record.planes && RequestPlanes(plane, plane); ++plane) {
        WithSamples(record.depth, record.inData, [plane](auto* samples) {
            ReadDelivered(samples, currentState->previewWidth, PreviewPlane(plane),
                          [](auto sample) { return ToPreviewByte(sample); });
        });
    }
}

// The working copy of an 8- or 16-bit document is the preview image itself, interleaved.
bool FillWorkingCopy(InterleavedRgb<uint8_t> copy) {
    for (int32_t channel = 0; channel < 3; ++channel) {
        const uint8_t* plane = PreviewPlane(channel);
        for (size_t i = 0; i < copy.PixelCount(); ++i) copy.Pixel(i)[channel] = plane[i];
    }
    return true;
}

// A float document's range does not fit the preview image, so its operator gets the real samples.
bool FillWorkingCopy(InterleavedRgb<float> copy) {
    if (!RequestPlanes(0, 2)) return false;
    // Three planes in one request arrive interleaved, hence three samples per pixel in a row. The
    // layout already matches the working copy, so nothing is converted.
    ReadDelivered(static_cast<float*>(currentFilterRecord->inData), 3 * copy.width, copy.samples, std::identity());
    return true;
}

uint8_t FloatLevel(double level) {
    // With a white level of 250, a level of 250 jumps to 255, while 249 is still shown as 249.
    return level >= currentPlugin->variants.floatPreviewWhite ? 255 : uint8_t(RoundClamp(level, 255));
}

uint8_t ShownLevel(uint8_t sample) { return sample; }
uint8_t ShownLevel(float sample) { return FloatLevel(sample * 255); }

uint8_t HistogramBin(const uint8_t* pixel) { return uint8_t(Luminance(pixel[0], pixel[1], pixel[2])); }

uint8_t HistogramBin(const float* pixel) {
    const auto channel = [pixel](int32_t index) { return ToSample<float>(pixel[index]); };  // NaN counts as 0.
    const auto& [red, green, blue] = kLuminanceWeights;
    return FloatLevel((blue * channel(2) + red * channel(0) + green * channel(1)) * 255);
}

// Runs the operator on an interleaved copy, then writes its three channels back over the first
// three planes. Planes after those, such as transparency, keep what was fetched. If the allocation
// throws, UpdatePreview catches it.
template <class Sample>
bool RenderThrough(RgbOperator<Sample> process) {
    const HeapArray<Sample> samples(3 * uint64_t(currentState->previewPlaneSize));
    const InterleavedRgb<Sample> copy{currentState->previewWidth, currentState->previewHeight, samples.data()};
    if (!FillWorkingCopy(copy)) return false;

    SetProgressBar(20);
    // Otherwise the copy stays unprocessed, and both the histogram and the image below show the
    // document as it was.
    if (showProcessed == 1) process(copy.width, copy.height, copy.samples);
    SetProgressBar(80);

    for (size_t i = 0; i < copy.PixelCount(); ++i) ++previewHistogram[HistogramBin(copy.Pixel(i))];
    for (int32_t channel = 0; channel < 3; ++channel) {
        uint8_t* plane = PreviewPlane(channel);
        for (size_t i = 0; i < copy.PixelCount(); ++i) plane[i] = ShownLevel(copy.Pixel(i)[channel]);
    }
    SetProgressBar(100);
    return true;
}

void RenderPreview() {
    SetProgressBar(10);
    previewHistogram = {};

    // After a failed fetch there is nothing to render, and another request would overwrite the error.
    const int32_t depth = currentFilterRecord->depth;
    const bool fetched = *currentResult == kNoError && (depth == 8 || depth == 16 || depth == 32);
    if (currentState->previewPixels && fetched) {
        const RgbOperators& operators = currentPlugin->operators;
        // 16-bit documents, and float ones whose plug-in has no float operator, go through the
        // 8-bit operator on the bytes that FetchPreview converted.
        const bool inFloat = depth == 32 && operators.ProcessRgb32;
        if (!(inFloat ? RenderThrough(operators.ProcessRgb32) : RenderThrough(operators.ProcessRgb8))) return;
    }
    SetProgressBar(0);
}

// What shows through where the document is transparent.
std::optional<PSPixelMask> PreviewMask() {
    const FilterRecord& record = *currentFilterRecord;
    if (record.isFloating) return PSPixelMask{nullptr, record.maskData, record.maskRowBytes, 1, kSimplePSMask};

    const int32_t transparency = CountColorPlanes(record.imageMode, 0);
    // The transparency plane comes right after the colour planes. Its index must lie below the
    // plane count, or PreviewPlane would point past the buffer.
    if (!record.inLayerPlanes || !record.inTransparencyMask || transparency >= record.planes) return std::nullopt;
    return PSPixelMask{nullptr, PreviewPlane(transparency), currentState->previewWidth, 1, kSimplePSMask};
}

}  // namespace

// On entry viewRect must hold the dialog's preview area. DeriveViewRect overwrites it with the
// reduced image's rectangle, so the area has to be read before that, and a second call needs it
// set again.
void FitPreviewScale() {
    PreviewState& state = *currentState;
    const VRect image = ReadFilterRect();
    const int32_t width = std::max(image.Width(), 1);
    const int32_t height = std::max(image.Height(), 1);
    // The lower bound of 1 keeps the divisions below from dividing by zero when the area is no
    // wider than its margins.
    const int32_t areaWidth = std::clamp(state.viewRect.Width() - 2 * kPreviewMargin, 1, width);
    const int32_t areaHeight = std::clamp(state.viewRect.Height() - 2 * kPreviewMargin, 1, height);
    const auto scaleBy = [&state](int32_t full, int32_t reduced) {
        if (reduced > 0) state.previewScale = Limit(float(full) / float(reduced), 1.0f, kLargestScale);
    };

    // The whole step that makes the tighter side fit: at least 2, even for an image that would fit as it is.
    const int32_t stepAcross = (width + areaWidth) / areaWidth;
    const int32_t stepDown = (height + areaHeight) / areaHeight;
    if (stepAcross >= stepDown) {
        scaleBy(width + areaWidth, areaWidth);
    } else {
        scaleBy(height + areaHeight, areaHeight);
    }

    // Then the reduction that this step really gives, unless it leaves nothing of that side.
    DeriveViewRect();
    if (stepAcross > stepDown) {
        // At step 4, a width of 1000 shrinks to 250 and the scale becomes exactly 4, in place of
        // the first estimate of 4.33.
        scaleBy(width, state.viewRect.Width());
    } else {
        scaleBy(height, state.viewRect.Height());
    }
}

void SizePreview() {
    // The old buffer goes first, since the new request changes the plane size that its layout
    // depends on.
    FreePreviewBuffer();
    PreparePreviewRequest();
    AllocPreviewBuffer();
}

void FreePreviewBuffer() {
    PreviewState& state = *currentState;
    if (!state.previewPixels) return;
    currentFilterRecord->bufferProcs->unlockProc(state.previewBufferId);
    currentFilterRecord->bufferProcs->freeProc(state.previewBufferId);
    state.previewBufferId = nullptr;
    state.previewPixels = nullptr;
}

void UpdatePreview() {
    if (*currentResult != kNoError) return;
    try {
        FetchPreview();
        RenderPreview();
    } catch (...) {
        // Without a buffer, later updates and displays do nothing to the image until SizePreview
        // allocates again.
        FreePreviewBuffer();
        SetProgressBar(0);
    }
}

void DisplayPreview(int32_t top, int32_t left, void* dc) {
    const PreviewState& state = *currentState;
    if (!state.previewPixels) return;

    // The map below points into this local, so it has to live until displayPixels returns.
    std::optional<PSPixelMask> mask = PreviewMask();
    const PSPixelMap map = {
        .version = 1,
        .bounds = ReadInRect(),
        .imageMode = MapDisplayMode(currentFilterRecord->imageMode),
        .rowBytes = state.previewWidth,
        .colBytes = 1,
        .planeBytes = state.previewPlaneSize,
        .baseAddr = state.previewPixels,
        .mat = nullptr,
        .masks = mask ? &*mask : nullptr,
        .maskPhaseRow = 0,
        .maskPhaseCol = 0,
    };
    currentFilterRecord->displayPixels(&map, &map.bounds, top, left, dc);
}

int32_t HistogramBar(int32_t column, int32_t columns, int32_t fullHeight) {
    // The last bin, 255, is left out, so a large white area does not flatten the other bars. It is
    // not drawn either: column 255 of 256 reads bin 65025 / 256 = 254.
    const uint32_t tallest = *std::max_element(previewHistogram.begin(), previewHistogram.end() - 1);
    if (tallest == 0) return 0;
    return int32_t(previewHistogram[column * 255 / columns] / double(float(tallest)) * fullHeight);
}

}  // namespace tonvale
