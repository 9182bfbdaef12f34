/*
 * Checks the pieces that decide how strongly gradients are reduced: the pyramid's depth, the
 * smoothers, the gradient magnitudes, the attenuation map and the percentile cuts. Inputs are
 * small enough for the expected values to be worked out by hand. Arrays come from the HostMemory
 * fixture, while the level count and the percentile search work on plain values.
 */
#include "common/attenuation.h"

#include <doctest/doctest.h>

#include <numeric>

#include "common/percentiles.h"
#include "tests/common/arrays.h"

namespace tonvale::test {
namespace {

TEST_CASE("the pyramid has at least one level, and none that is empty") {
    // The pairs 127 and 128 sit on either side of a step: the first still gives one level, the
    // second gives two.
    for (const auto& [cols, rows, levels] :
         {std::tuple{1, 1, 1}, {200, 127, 1}, {128, 128, 2}, {1023, 1023, 4}, {10000, 8192, 7}}) {
        CHECK(CountPyramidLevels(cols, rows) == levels);
    }
}

TEST_CASE_FIXTURE(HostMemory, "the three smoothers") {
    // The spike is at column 1 of the middle row. Its own cell keeps half and the inner cell to
    // its right gets an eighth, 8; the other neighbours are border cells and stay 0.
    const Samples spike = {0, 0, 0, 0, 0, 64, 0, 0, 0, 0, 0, 0};
    const Array2DPtr out = MakeArray2D(4, 3);
    SmoothFivePointApart(*ArrayOf(4, spike), *out);
    CHECK(ValuesOf(*out) == Samples{0, 0, 0, 0, 0, 32, 8, 0, 0, 0, 0, 0});

    // In place, the cell to the right reads the spike after it has been halved, so it gets 32 / 8
    // = 4 and not 8.
    const Array2DPtr inPlace = ArrayOf(4, spike);
    SmoothFivePoint(*inPlace, *inPlace);
    CHECK(ValuesOf(*inPlace) == Samples{0, 0, 0, 0, 0, 32, 4, 0, 0, 0, 0, 0});

    // Weights of 1, 2, 1 over 4 each way, with the edge repeated, let a corner keep 3/4 × 3/4 of
    // its value: 16 becomes 9 and 32 becomes 18.
    SmoothBinomial(*ArrayOf(4, {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32}), *out);
    CHECK(ValuesOf(*out) == Samples{9, 3, 0, 0, 3, 1, 2, 6, 0, 0, 6, 18});
}

TEST_CASE_FIXTURE(HostMemory, "gradients above the threshold shrink, those below it grow, and the faintest stay") {
    // The differences 3 across and 4 down have a length of 5, which is divided by 4 at level 1.
    const LevelGradients ramp = ComputeLevelGradients(*ArrayOf(3, {0, 3, 6, 4, 7, 10}), 1);
    CHECK(ramp.magnitudes->getElement(0) == 1.25f);

    std::vector<LevelGradients> levels;
    // The threshold is 0.1 × 20 = 2 and the factor is (gradient / 2) to the power 0.5 - 1, so 8
    // gives 0.5 and 0.5 gives 2. The last gradient would give about 141, but is left at 1. A
    // single level needs no smoother, hence the null ones.
    levels.push_back({ArrayOf(4, {8, 2, 0.5f, 0.0001f}), 20});
    const Array2DPtr map = BuildAttenuationMap(std::move(levels), {nullptr, nullptr, 0.1f, 0.5f});
    CHECK(ValuesOf(*map) == Samples{0.5f, 1, 2, 1});
}

TEST_CASE_FIXTURE(HostMemory, "percentiles") {
    Samples values(201);
    std::iota(values.rbegin(), values.rend(), 0.0f);
    values.push_back(kNaN);
    const auto cuts = [&](float low, float high, Zeros zeros) {
        const PercentileRange range = FindPercentiles(values, low, high, zeros).value();
        return Samples{range.lowCut, range.highCut};
    };
    CHECK(cuts(0.005f, 0.999f, Zeros::kSkip) == Samples{1, 200});  // 200 × 0.005f is just under 1.
    // Half of 201 values is index 100. Had the NaN been counted, the cut would fall on 101.
    CHECK(cuts(0, 0.5f, Zeros::kCount) == Samples{0, 100});
    CHECK(cuts(-3, 1e30f, Zeros::kCount) == Samples{0, 200});
    // No range comes back when skipping zeros leaves no values, or when both cuts are equal.
    CHECK_FALSE(FindPercentiles(Samples{0, 0}, 0, 1, Zeros::kSkip));
    CHECK_FALSE(FindPercentiles(Samples{5, 5}, 0, 1, Zeros::kCount));
}

}  // namespace
}  // namespace tonvale::test
