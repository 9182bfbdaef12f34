// The range that a solution is stretched over, with its extremes cut off.
#pragma once

#include <optional>
#include <span>

namespace tonvale {

struct PercentileRange {
    float lowCut;
    float highCut;

    // 0.0001 at the low cut and 1.0001 at the high one; beyond them it goes on.
    float Stretch(float value) const { return (value - lowCut) / (highCut - lowCut) + 0.0001f; }
};

enum class Zeros { kCount, kSkip };

// The values at two fractions of the way through the sorted finite values. Nothing if there is no range between them.
std::optional<PercentileRange> FindPercentiles(std::span<const float> values, float low, float high, Zeros zeros);

}  // namespace tonvale
