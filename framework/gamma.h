// Gamma pre-correction: every sample to the power 1 / gamma, in place. Gamma is held to 0..10.
#pragma once

#include "framework/samples.h"

namespace tonvale {

void ApplyGamma8(uint8_t* samples, int32_t width, int32_t height, float gamma);
void ApplyGamma16(uint16_t* samples, int32_t width, int32_t height, float gamma);

// Leaves only finite samples, at gamma 1 too, since one bad sample would spoil an operator's statistics: after the
// power, NaN and -infinity become 0, and +infinity the largest finite sample (1 if none is above 0).
void ApplyGamma32(float* samples, int32_t width, int32_t height, float gamma);

template <class Sample>
void ApplyGamma(InterleavedRgb<Sample> image, float gamma) {
    if constexpr (sizeof(Sample) == 1) ApplyGamma8(image.samples, image.width, image.height, gamma);
    if constexpr (sizeof(Sample) == 2) ApplyGamma16(image.samples, image.width, image.height, gamma);
    if constexpr (sizeof(Sample) == 4) ApplyGamma32(image.samples, image.width, image.height, gamma);
}

}  // namespace tonvale
