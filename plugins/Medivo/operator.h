// Medivo: one factor for the whole image, which brings its average to mid-grey.
#pragma once

#include "framework/samples.h"
#include "framework/tone_params.h"

namespace tonvale::medivo {

// The luminosity must not be 0.
template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params);

}  // namespace tonvale::medivo
