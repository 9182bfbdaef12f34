// The attenuation pyramid: from a log luminance, a map of factors that shrink its large gradients at every scale.
#pragma once

#include <vector>

#include "common/array2d.h"

namespace tonvale {

using Smoother = void (*)(const Array2D& in, Array2D& out);

struct Attenuation {
    Smoother smoothLevel;  // Into another array, before a level is reduced.
    Smoother smoothMap;    // In place, after a map is expanded.
    float alphaFactor;     // Gradients above this share of their level's mean shrink, those below it grow...
    float beta;            // ...the more so, the further this is below 1.
};

// Each level is a quarter of the last along each side.
int32_t CountPyramidLevels(int32_t cols, int32_t rows);

// Levels 1 and up; level 0 is `logs` itself.
std::vector<Array2DPtr> BuildPyramid(const Array2D& logs, Smoother smoothLevel);

struct LevelGradients {
    Array2DPtr magnitudes;
    float mean;
};

LevelGradients ComputeLevelGradients(const Array2D& level, int32_t index);

// A map of the size of level 0, from the gradients of all levels, finest first.
Array2DPtr BuildAttenuationMap(std::vector<LevelGradients> levels, const Attenuation& attenuation);

// Five-point smoothing of the interior, for use in place: the neighbours to the left and above are already smoothed.
void SmoothFivePoint(const Array2D& in, Array2D& out);

// The same weights from unsmoothed neighbours, summed in double, into another array. The border is copied.
void SmoothFivePointApart(const Array2D& in, Array2D& out);

// 1-2-1 each way, in place or not. Both sides are at least 2.
void SmoothBinomial(const Array2D& in, Array2D& out);

}  // namespace tonvale
