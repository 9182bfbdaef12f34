// Gravolin: compresses the large gradients of the log luminance, and rebuilds the picture from what is left.
#pragma once

#include "common/gradient_domain.h"
#include "framework/samples.h"
#include "framework/tone_params.h"

namespace tonvale::gravolin {

// The operator's working values, which mean more here than the record's names do.
struct GravolinSettings {
    explicit GravolinSettings(const ToneParams& params);

    float gamma;
    float boost;  // Extra gain above mid-grey.
    float saturationExponent;
    float strength;
    float beta;  // The lower, the more large gradients shrink.
    float iterationControl;
    float contrast;
    float highlightCut;
    float shadowCut;
    float midtones;
    int32_t smoothingPasses = 1;
};

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const GravolinSettings& settings, ProgressReporter reportProgress);

// The same, but a large image is mapped at half size and comes back in blocks of 2 × 2.
template <class Sample>
void MapTonesBounded(InterleavedRgb<Sample> image, GravolinSettings settings);

}  // namespace tonvale::gravolin
