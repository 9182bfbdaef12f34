#include "framework/box_blur.h"

#include <algorithm>

#include "platform/float4.h"
#include "platform/memory.h"

namespace tonvale {
namespace {

// Lines are blurred side by side, in a strip that holds element 0 of each, then element 1 of each, and so on. The
// vectors then run across pixels, and each pixel's taps keep their order. A strip is wide enough to hide an
// addition's latency, and narrow enough for the eight registers of 32-bit x86.
constexpr int32_t kVectors = 6;
constexpr int32_t kStripLines = 4 * kVectors;

// Replaces each of the first `length` elements of every line by the mean of the `taps` that start there.
void AverageTaps(float* strip, int32_t length, int32_t taps) {
    for (; length > 0; --length, strip += kStripLines) {
        Float4 sums[kVectors] = {};
        for (int32_t k = 0; k < taps; ++k) {
            for (int32_t i = 0; i < kVectors; ++i) sums[i] += LoadFloat4(strip + k * kStripLines + 4 * i);
        }
        for (int32_t i = 0; i < kVectors; ++i) StoreFloat4(strip + 4 * i, sums[i] / float(taps));
    }
}

// Blurs `lines` lines of `length` elements. Lines begin `lineStep` floats apart, and elements lie `step` apart.
void BlurLines(float* plane, int32_t lines, size_t lineStep, int32_t length, size_t step, int32_t radius) {
    const int32_t paddedLength = length + 2 * radius;
    const HeapArray<float> strip(Area(paddedLength, kStripLines));
    std::ranges::fill(strip, 0.0f);

    for (int32_t firstLine = 0; firstLine < lines; firstLine += kStripLines) {
        const int32_t count = std::min(kStripLines, lines - firstLine);
        float* first = plane + firstLine * lineStep;

        for (int32_t i = 0; i < paddedLength; ++i) {
            const float* element = first + std::clamp(i - radius, 0, length - 1) * step;
            for (int32_t line = 0; line < count; ++line) strip[i * kStripLines + line] = element[line * lineStep];
        }
        AverageTaps(strip.data(), length, 2 * radius + 1);
        for (int32_t i = 0; i < length; ++i) {
            float* element = first + i * step;
            for (int32_t line = 0; line < count; ++line) element[line * lineStep] = strip[i * kStripLines + line];
        }
    }
}

}  // namespace

void BoxBlurPlane(int32_t width, int32_t height, int32_t radius, float* plane) {
    if (Area(width, height) == 0) return;
    BlurLines(plane, width, 1, height, width, radius);
    BlurLines(plane, height, width, width, 1, radius);
}

}  // namespace tonvale
