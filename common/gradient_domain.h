// What the gradient-domain operators share: attenuate a field's gradients, and integrate them back into a field.
#pragma once

#include "common/attenuation.h"
#include "common/pde.h"

namespace tonvale {

// Told a percentage after each stage: 30 at the start and 75 at the end, leaving room for the caller's own work.
using ProgressReporter = void (*)(int32_t percent);
inline void IgnoreProgress(int32_t) {}

// The field whose gradients best match the attenuated gradients of `logs`, which is released before the solver needs
// the memory. All zeros if a side is under 32.
Array2DPtr ReintegrateAttenuated(Array2DPtr logs, const Attenuation& attenuation, int32_t smoothingPasses,
                                 float iterationControl, LevelMeans means,
                                 ProgressReporter reportProgress = IgnoreProgress);

// The divergence of the field's forward differences, each times its factor.
Array2DPtr AttenuatedDivergence(const Array2D& field, const Array2D& factors);

// The largest width plus height that is solved at full size.
constexpr int32_t kFullSizeLimit = 2046;

constexpr bool WorksAtHalfSize(int32_t width, int32_t height) {
    return width + height > kFullSizeLimit && width >= 2 && height >= 2;
}

// At half size, the solver's effort grows with the half-size image.
constexpr float ScaleIterationControl(float iterationControl, int32_t halfWidth, int32_t halfHeight) {
    return float(halfWidth + halfHeight) * iterationControl * (1.0f / kFullSizeLimit);
}

}  // namespace tonvale
