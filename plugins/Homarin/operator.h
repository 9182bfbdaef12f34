// Homarin: a logarithmic curve against the brightest pixel, times a gain that lifts dark neighbourhoods.
#pragma once

#include "framework/samples.h"
#include "framework/tone_params.h"

namespace tonvale::homarin {

// `scale` multiplies the reach of the local average.
template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params, int32_t scale);

}  // namespace tonvale::homarin
