/*
 * Attenuates a field's gradients and solves for the field that fits them best. The factors come
 * from the pyramid's gradients, the divergence of the scaled differences becomes the right-hand
 * side, and SolvePoisson integrates it. Each stage's inputs are dropped once used, to keep the
 * peak memory down.
 */
#include "common/gradient_domain.h"

namespace tonvale {
namespace {

std::vector<LevelGradients> MeasureGradients(const Array2D& logs, Smoother smoothLevel, ProgressReporter report) {
    const std::vector<Array2DPtr> pyramid = BuildPyramid(logs, smoothLevel);
    report(35);

    std::vector<LevelGradients> gradients;
    gradients.push_back(ComputeLevelGradients(logs, 0));
    for (const Array2DPtr& level : pyramid) {
        // The count so far is the level's index: level 0 is already in, so the first pyramid level
        // gets 1.
        gradients.push_back(ComputeLevelGradients(*level, int32_t(gradients.size())));
    }
    report(40);
    return gradients;
}

}  // namespace

Array2DPtr AttenuatedDivergence(const Array2D& field, const Array2D& factors) {
    const int32_t cols = field.getCols();
    const int32_t rows = field.getRows();
    const std::span<const float> value = Elements(field);
    const std::span<const float> factor = Elements(factors);
    // The factor of the left or upper pixel is used from both sides, so what one pixel gains its
    // neighbour loses and the total is 0 but for rounding. Values 1, 3, 4 with factors 0.5, 1, 1
    // give 1, 0, -1.
    const auto gradient = [&](int32_t from, int32_t to) { return (value[to] - value[from]) * factor[from]; };

    Array2DPtr divergence = MakeArray2DLike(field);
    const std::span<float> out = Elements(*divergence);
    for (int32_t y = 0, i = 0; y < rows; ++y) {
        for (int32_t x = 0; x < cols; ++x, ++i) {
            float sum = x + 1 < cols ? gradient(i, i + 1) : 0;
            if (y + 1 < rows) sum += gradient(i, i + cols);
            if (x > 0) sum -= gradient(i - 1, i);
            if (y > 0) sum -= gradient(i - cols, i);
            out[i] = sum;
        }
    }
    return divergence;
}

Array2DPtr ReintegrateAttenuated(Array2DPtr logs, const Attenuation& attenuation, int32_t smoothingPasses,
                                 float iterationControl, LevelMeans means, ProgressReporter reportProgress) {
    reportProgress(30);
    Array2DPtr factors =
        BuildAttenuationMap(MeasureGradients(*logs, attenuation.smoothLevel, reportProgress), attenuation);
    reportProgress(50);

    const Array2DPtr divergence = AttenuatedDivergence(*logs, *factors);
    // Nothing after the divergence needs these two, and the solver is about to allocate arrays for
    // all its levels.
    logs.reset();
    factors.reset();
    reportProgress(60);

    Array2DPtr solution = MakeArray2DLike(*divergence);
    SolvePoisson(*divergence, *solution, smoothingPasses, iterationControl, means);
    reportProgress(75);
    return solution;
}

}  // namespace tonvale
