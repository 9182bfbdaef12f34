// Exponential: the curve 1 - exp(-adaptation × c), on each pixel by itself.
#pragma once

#include "framework/samples.h"

namespace tonvale::exponential {

struct ExponentialParams {
    float luminosity;
    float saturation;
    float adaptation;
    float contrast;
    float highlights;
    float shadows;
    float midtones;
    float gamma;       // Never saved.
    uint8_t ignS = 0;  // Saved and loaded, and otherwise unused.
};

// The luminosity must not be 0.
template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ExponentialParams& params);

}  // namespace tonvale::exponential
