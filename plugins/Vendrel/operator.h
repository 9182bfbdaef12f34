// Vendrel: a lightness curve, blended with a copy of itself whose large gradients have been compressed.
#pragma once

#include "framework/samples.h"
#include "framework/tone_params.h"

namespace tonvale::vendrel {

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params);

}  // namespace tonvale::vendrel
