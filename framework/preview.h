// The dialog's preview, less the window: a subsampled copy of the document, filtered, and its histogram.
#pragma once

#include <array>

#include "platform/host_abi.h"

namespace tonvale {

using LuminanceHistogram = std::array<uint32_t, 256>;
inline LuminanceHistogram previewHistogram = {};

// The before/after toggle: 1 shows the operator's result, 0 the document.
inline int32_t showProcessed = 1;
inline int32_t GetShowProcessed() { return showProcessed; }
inline void SetShowProcessed(int32_t value) { showProcessed = value; }

struct PreviewSize {
    const char* label;
    float scale;
};

constexpr PreviewSize kPreviewSizes[] = {{"16.75%", 5}, {"25%", 4}, {"33%", 3}, {"50%", 2}, {"100%", 1}};

// Pixels between the edge of the preview area and the picture.
constexpr int32_t kPreviewMargin = 2;

// Chooses the first previewScale, for the preview area that viewRect holds.
void FitPreviewScale();

// Replaces the preview buffer, and the request to the host, by those for previewScale. If the preview would be
// empty or the host refuses the buffer, there is none and nothing is shown.
void SizePreview();

void FreePreviewBuffer();

// Fetches and renders the preview. An error of the host's becomes the call's result, and ends all previews. A
// refused allocation only drops the buffer, so that the user can go on at a smaller size.
void UpdatePreview();

// Has the host draw the preview, if there is one, into a device context.
void DisplayPreview(int32_t top, int32_t left, void* dc);

// The height of one of `columns` bars that draw previewHistogram. Bin 255 is left out: clipped highlights would
// dwarf the rest.
int32_t HistogramBar(int32_t column, int32_t columns, int32_t fullHeight);

}  // namespace tonvale
