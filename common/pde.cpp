/*
 * Solves the Poisson equation by full multigrid. SolvePoisson picks the number of levels and the
 * iteration limit, and Multigrid averages the right-hand side down to each level. Solve then works
 * from the coarsest level up, giving each one an interpolated start and a V-cycle that corrects it
 * through the levels below. All transfers between sizes go through Resample, which takes its
 * windows and weights from the caller. The result reaches the caller's array only at the very end.
 */
#include "common/pde.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/smoother.h"
#include "platform/numeric.h"

namespace tonvale {
namespace {

Grid GridOf(const Array2D& array) { return {array.getCols(), array.getRows()}; }

// The source elements, along one axis, that one target element draws on.
struct Window {
    float centre;
    int32_t first;
    int32_t last;

    // 1 at the centre, falling to 0 at a distance of 1. It is meant for windows with a reach of 1,
    // where it cannot go negative.
    float Weight(int32_t index) const { return 1 - std::abs(centre - float(index)); }
};

// The centres are a running float sum, whose rounding decides which elements an odd size takes in.
HostArray<Window> LayOutWindows(int32_t targets, int32_t sources, float start, float step, float reach) {
    HostArray<Window> windows(targets);
    float centre = start;
    for (Window& window : windows) {
        // `first` and `last` are both included, and clamped to the source, so windows at the
        // border are cut short.
        window = {centre, std::max(int32_t(std::ceil(centre - reach)), 0),
                  std::min(int32_t(std::floor(centre + reach)), sources - 1)};
        centre += step;
    }
    return windows;
}

// Going from 5 to 2, the step is 2.5 and the centres are 0.75 and 3.25, so the windows are 0 to 2
// and 2 to 4: the middle element counts in both.
HostArray<Window> BoxWindows(int32_t coarse, int32_t fine) {
    const float step = float(fine) / float(coarse);
    return LayOutWindows(coarse, fine, step * 0.5f - 0.5f, step, step * 0.5f);
}

// Going from 2 to 4, the centres are -0.25, 0.25, 0.75 and 1.25. The second target takes 0.75 of
// element 0 and 0.25 of element 1, while the first has only element 0 to draw on.
HostArray<Window> TentWindows(int32_t fine, int32_t coarse) {
    const float step = float(coarse) / float(fine);
    return LayOutWindows(fine, coarse, step * -0.5f, step, 1);
}

// Hands each target element, and the weighted mean of the source over its window, to `store`.
template <class Weigh, class Store>
void Resample(const Array2D& source, Array2D& target, HostArray<Window> (*layOut)(int32_t, int32_t), Weigh weigh,
              Store store) {
    const int32_t sourceCols = source.getCols();
    // The windows depend on one axis each, so they are laid out once and combined for every target
    // element.
    const HostArray<Window> columns = layOut(target.getCols(), sourceCols);
    const HostArray<Window> rows = layOut(target.getRows(), source.getRows());
    const float* values = Row(source, 0);
    float* out = Row(target, 0);

    for (const Window down : rows) {
        for (const Window across : columns) {
            float sum = 0;
            float weight = 0;
            for (int32_t x = across.first; x <= across.last; ++x) {
                for (int32_t y = down.first; y <= down.last; ++y) {
                    const float share = weigh(down, y) * weigh(across, x);
                    weight += share;
                    sum += values[x + y * sourceCols] * share;
                }
            }
            assert(weight != 0);
            // Dividing by the weight actually used makes up for windows cut short at the border.
            // Targets are written in row order, so `out` needs no index.
            store(*out++, sum / weight);
        }
    }
}

constexpr auto kEvenly = [](const Window&, int32_t) { return 1.0f; };
constexpr auto kByNearness = [](const Window& window, int32_t index) { return window.Weight(index); };
constexpr auto kReplace = [](float& element, float value) { element = value; };
constexpr auto kAdd = [](float& element, float value) { element += value; };

void RemoveMean(Array2D& array) {
    const std::span<float> values = Elements(array);
    // Summed in double, because a float total over many elements would lose the small values.
    const float mean =
        float(std::reduce(values.begin(), values.end(), 0.0, std::plus<double>()) / double(values.size()));
    for (float& value : values) value -= mean;
}

class Multigrid {
public:
    // Each level's right-hand side is averaged from the one above it, so the loop must run from
    // fine to coarse. The caller's f is kept by reference and has to outlive this object.
    Multigrid(const Array2D& f, int32_t levelCount, int32_t smoothingPasses, int32_t itmax, LevelMeans means)
        : f_(f), levels_(levelCount), smoothingPasses_(smoothingPasses), itmax_(itmax), means_(means) {
        for (size_t j = 0; j < levels_.size(); ++j) {
            if (j > 0) {
                levels_[j].restricted = MakeArray2D(f.getCols() >> j, f.getRows() >> j);
                AverageDown(RightHandSide(j - 1), *levels_[j].restricted);
            }
            levels_[j].u = MakeArray2DLike(RightHandSide(j));
            levels_[j].r = MakeArray2DLike(RightHandSide(j));
        }
    }

    // Coarse to fine: each level starts from the solution of the one below, and gets one V-cycle.
    const Array2D& Solve() {
        FillElements(levels_.back().u.get(), 0);
        // The test comes before the decrement, so level 0 is still handled and the unsigned index
        // is not used after wrapping.
        for (size_t k = levels_.size(); k-- > 0;) {
            if (k + 1 < levels_.size()) InterpolateUp(*levels_[k + 1].u, *levels_[k].u);
            // A working copy, because r is overwritten by residuals in later V-cycles and shifted
            // by RemoveMean, while the right-hand side itself must stay intact.
            CopyElements(&RightHandSide(k), levels_[k].r.get());
            VCycle(k);
        }
        return *levels_[0].u;
    }

private:
    struct Level {
        Array2DPtr restricted;  // The caller's f at this size; level 0 has the original.
        Array2DPtr u;           // The solution, or below the top of a V-cycle a correction.
        Array2DPtr r;           // What u is being solved for.
    };

    const Array2D& RightHandSide(size_t j) const { return j == 0 ? f_ : *levels_[j].restricted; }

    void VCycle(size_t j) {
        Level& level = levels_[j];
        Smooth(level);
        if (j + 1 < levels_.size()) {
            Level& coarser = levels_[j + 1];
            RestrictResidual(level, coarser);
            // The coarser u now holds a correction, which starts from zero. Its earlier solution
            // is no longer needed, as Solve has already interpolated it up to the next level.
            FillElements(coarser.u.get(), 0);
            VCycle(j + 1);
            InterpolateUpAdd(*coarser.u, *level.u);
        }
        Smooth(level);
    }

    static void RestrictResidual(const Level& level, Level& coarser) {
        // Released on return, before the V-cycle goes down a level, so the residuals of several
        // levels are never held together.
        const Array2DPtr residual = MakeArray2DLike(*level.u);
        ComputeResidual(*residual, *level.u, *level.r);
        AverageDown(*residual, *coarser.r);
    }

    void Smooth(Level& level) const {
        if (means_ == LevelMeans::kRemove) RemoveMean(*level.r);
        for (int32_t pass = 0; pass < smoothingPasses_; ++pass) {
            BiConjugateSolve(GridOf(*level.u), Row(*level.r, 0), Row(*level.u, 0), 0, itmax_);
        }
    }

    const Array2D& f_;
    std::vector<Level> levels_;
    int32_t smoothingPasses_;
    int32_t itmax_;
    LevelMeans means_;
};

}  // namespace

// A side of 100 counts 100 and 50 and stops at 25, giving 2. Used as the number of levels, this
// leaves the coarsest with a shorter side of 32 to 63.
int32_t CountHalvings(int32_t cols, int32_t rows) {
    int32_t count = 0;
    for (int32_t side = std::min(cols, rows); side >= 32; side /= 2) ++count;
    return count;
}

void SolvePoisson(const Array2D& f, Array2D& u, int32_t smoothingPasses, float iterationControl, LevelMeans means) {
    const int32_t levelCount = CountHalvings(f.getCols(), f.getRows());
    // Solve needs at least one level, so a small grid is answered here.
    if (levelCount == 0) return FillElements(&u, 0);

    // The limit grows linearly: a control of 0 gives about 8 and 1 about 88. The clamp keeps a
    // huge control within the integer's range.
    const int32_t itmax = TruncateClamp((iterationControl + 0.1) * 80, -1, INT32_MAX - 1);
    Multigrid multigrid(f, levelCount, smoothingPasses, itmax, means);
    // Until this copy all work is in the solver's own arrays, so an exception leaves u as it was.
    CopyElements(&multigrid.Solve(), &u);
}

void AverageDown(const Array2D& fine, Array2D& coarse) { Resample(fine, coarse, BoxWindows, kEvenly, kReplace); }

void InterpolateUp(const Array2D& coarse, Array2D& fine) { Resample(coarse, fine, TentWindows, kByNearness, kReplace); }

// Adds, so that a correction from the coarser level improves the finer solution instead of
// replacing it.
void InterpolateUpAdd(const Array2D& coarse, Array2D& fine) { Resample(coarse, fine, TentWindows, kByNearness, kAdd); }

void ComputeResidual(Array2D& residual, const Array2D& u, const Array2D& f) {
    const Grid grid = GridOf(f);
    for (int32_t y = 0; y < grid.gridRows; ++y) {
        float* row = Row(residual, y);
        const float* wanted = Row(f, y);
        // The row first receives the Laplacian and is then overwritten by the difference, which
        // saves a buffer. The residual must therefore be a separate array from u and f.
        MultiplyLaplacian(grid, Row(u, 0), y, row);
        for (int32_t x = 0; x < grid.gridCols; ++x) row[x] = wanted[x] - row[x];
    }
}

}  // namespace tonvale
