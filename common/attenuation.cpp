/*
 * Turns a log luminance into a map of gradient factors by way of a pyramid of ever smaller copies.
 * BuildPyramid smooths and shrinks from fine to coarse, and ComputeLevelGradients then measures
 * each unsmoothed level. BuildAttenuationMap goes back from coarse to fine, multiplying in each
 * level's factors, so a pixel's final factor combines all scales. The caller chooses the
 * smoothers, which differ in whether they may work in place and in what they do at the border.
 */
#include "common/attenuation.h"

#include <algorithm>
#include <cmath>

#include "common/pde.h"
#include "platform/run_maths.h"

namespace tonvale {
namespace {

// Only the top left 2 × 2 of each 4 × 4 block; the level has been smoothed first.
void ReduceLevel(const Array2D& finer, Array2D& coarser) {
    // The coarser sides are the finer ones divided by 4 and rounded down, so no read passes the
    // edge. With 103 columns there are 25 results, and the last reads columns 96 and 97.
    const int32_t cols = coarser.getCols();
    for (int32_t y = 0; y < coarser.getRows(); ++y) {
        const float* upper = Row(finer, 4 * y);
        const float* lower = Row(finer, 4 * y + 1);
        float* out = Row(coarser, y);
        for (int32_t x = 0; x < cols; ++x) {
            out[x] = 0.25f * (upper[4 * x] + upper[4 * x + 1] + lower[4 * x] + lower[4 * x + 1]);
        }
    }
}

// Leftover columns and rows repeat the last coarse element: 103 columns from 25 would ask for
// element 25 at x = 100, and the clamp gives 24.
void ExpandNearest(const Array2D& coarser, Array2D& finer) {
    const int32_t cols = finer.getCols();
    const int32_t lastCol = coarser.getCols() - 1;
    for (int32_t y = 0; y < finer.getRows(); ++y) {
        const float* in = Row(coarser, std::min(y / 4, coarser.getRows() - 1));
        float* out = Row(finer, y);
        for (int32_t x = 0; x < cols; ++x) out[x] = in[std::min(x / 4, lastCol)];
    }
}

// Multiplies each factor by the level's own, which is 1 for the faintest gradients.
void Attenuate(std::span<float> factors, std::span<const float> gradients, float alpha, float beta) {
    // The factor is (gradient / alpha) to the power beta, divided by gradient / alpha. With beta
    // 0.5, a gradient of 4 alpha gets 2 / 4 = 0.5 and one of alpha / 4 gets 0.5 / 0.25 = 2.
    InRuns powers(gradients.size(), Power{beta}, [=](size_t i) { return double{gradients[i] / alpha}; });
    for (size_t i = 0; i < factors.size(); ++i) {
        // The threshold also covers a flat level, where the mean and so alpha are 0: the power of
        // 0 / 0 is discarded and the factor stays as it was.
        factors[i] *= gradients[i] <= 0.0001 ? 1 : float(powers(i)) / gradients[i] * alpha;
    }
}

template <class Real>
void SmoothInterior(const Array2D& in, Array2D& out) {
    const int32_t cols = in.getCols();
    for (int32_t y = 1; y < in.getRows() - 1; ++y) {
        const float* row = Row(in, y);
        float* smoothed = Row(out, y);
        for (int32_t x = 1; x < cols - 1; ++x) {
            // After the halving, the centre weighs 1/2 and each neighbour 1/8. Starting the sum
            // with Real makes all the additions run in that type.
            const Real sum =
                Real{row[x]} + 0.25f * row[x - 1] + 0.25f * row[x + 1] + 0.25f * row[x - cols] + 0.25f * row[x + cols];
            smoothed[x] = float(sum / 2);
        }
    }
}

}  // namespace

// For 3000 × 2000, CountHalvings gives 6, so 5 levels are wanted, and the shorter sides 2000, 500,
// 125, 31 and 7 allow them. The test for side > 0 keeps very large pictures from getting an empty
// level. The result is at least 1.
int32_t CountPyramidLevels(int32_t cols, int32_t rows) {
    const int32_t wanted = CountHalvings(cols, rows) - 1;
    int32_t count = 1;
    for (int32_t side = std::min(cols, rows) / 4; count < wanted && side > 0; side /= 4) ++count;
    return count;
}

std::vector<Array2DPtr> BuildPyramid(const Array2D& logs, Smoother smoothLevel) {
    std::vector<Array2DPtr> levels(CountPyramidLevels(logs.getCols(), logs.getRows()) - 1);
    // Points into the vector's own arrays, which is sound because the vector never changes size in
    // the loop.
    const Array2D* finer = &logs;
    for (Array2DPtr& level : levels) {
        const Array2DPtr smoothed = MakeArray2DLike(*finer);
        smoothLevel(*finer, *smoothed);
        level = MakeArray2D(finer->getCols() / 4, finer->getRows() / 4);
        ReduceLevel(*smoothed, *level);
        finer = level.get();
    }
    return levels;
}

LevelGradients ComputeLevelGradients(const Array2D& level, int32_t index) {
    const int32_t cols = level.getCols();
    const int32_t rows = level.getRows();
    const float scale = 1 / float(2 << index);  // Halves from level to level, although the sides are quartered.

    Array2DPtr magnitudes = MakeArray2DLike(level);
    float sum = 0;
    for (int32_t y = 0; y < rows; ++y) {
        const float* above = Row(level, std::max(y - 1, 0));
        const float* row = Row(level, y);
        const float* below = Row(level, std::min(y + 1, rows - 1));
        float* out = Row(*magnitudes, y);
        for (int32_t x = 0; x < cols; ++x) {
            // Clamping at the border leaves a one-sided difference with the same scale. The sign
            // does not matter, as both differences are squared.
            const float across = (row[std::max(x - 1, 0)] - row[std::min(x + 1, cols - 1)]) * scale;
            const float down = (below[x] - above[x]) * scale;
            out[x] = std::sqrt(across * across + down * down);
            sum += out[x];
        }
    }
    return {std::move(magnitudes), sum / float(cols * rows)};
}

Array2DPtr BuildAttenuationMap(std::vector<LevelGradients> levels, const Attenuation& attenuation) {
    Array2DPtr coarser;
    // The levels are finest first, so the back is the coarsest. Popping each one frees its
    // magnitudes as soon as its map is done. An empty list gives a null pointer.
    for (; !levels.empty(); levels.pop_back()) {
        const auto& [magnitudes, mean] = levels.back();
        Array2DPtr map = MakeArray2DLike(*magnitudes);
        if (coarser) {
            ExpandNearest(*coarser, *map);
            // Softens the 4 × 4 blocks left by the expansion. It comes before this level's own
            // factors go in, so that those stay sharp.
            attenuation.smoothMap(*map, *map);
        } else {
            FillElements(map.get(), 1);
        }

        Attenuate(Elements(*map), Elements(*magnitudes), mean * attenuation.alphaFactor, attenuation.beta);
        coarser = std::move(map);
    }
    return coarser;
}

void SmoothFivePoint(const Array2D& in, Array2D& out) { SmoothInterior<float>(in, out); }

void SmoothFivePointApart(const Array2D& in, Array2D& out) {
    // The smoothing below never writes the border, so the copy supplies it. If a side is under 3,
    // the copy is the whole result.
    CopyElements(&in, &out);
    SmoothInterior<double>(in, out);
}

void SmoothBinomial(const Array2D& in, Array2D& out) {
    const int32_t lastCol = in.getCols() - 1;
    const int32_t lastRow = in.getRows() - 1;
    // Treats the end as if it were repeated beyond the border: an end of 4 beside an 8 gives (12 +
    // 8) / 4 = 5.
    const auto atEnd = [](float end, float neighbour) { return (3 * end + neighbour) * 0.25f; };
    const auto inside = [](float before, float centre, float after) { return (2 * centre + before + after) * 0.25f; };

    // The first pass writes only here and the second no longer reads `in`, which is why `out` may
    // be the same array.
    const Array2DPtr across = MakeArray2DLike(in);
    for (int32_t y = 0; y <= lastRow; ++y) {
        const float* row = Row(in, y);
        float* smoothed = Row(*across, y);
        smoothed[0] = atEnd(row[0], row[1]);
        for (int32_t x = 1; x < lastCol; ++x) smoothed[x] = inside(row[x - 1], row[x], row[x + 1]);
        smoothed[lastCol] = atEnd(row[lastCol], row[lastCol - 1]);
    }
    for (int32_t y = 0; y <= lastRow; ++y) {
        const float* above = Row(*across, y > 0 ? y - 1 : 1);
        const float* row = Row(*across, y);
        const float* below = Row(*across, std::min(y + 1, lastRow));
        float* smoothed = Row(out, y);
        const bool end = y == 0 || y == lastRow;  // Then `above` is the one neighbouring row.
        for (int32_t x = 0; x <= lastCol; ++x) {
            smoothed[x] = end ? atEnd(row[x], above[x]) : inside(above[x], row[x], below[x]);
        }
    }
}

}  // namespace tonvale
