// Photoreceptor: the eye's response n / (n + sigma), where sigma adapts to the pixel and to the whole image.
#pragma once

#include "framework/samples.h"
#include "framework/tone_params.h"

namespace tonvale::photoreceptor {

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params);

}  // namespace tonvale::photoreceptor
