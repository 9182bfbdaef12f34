/*
 * Copies the finite values into a scratch list, with or without zeros, and picks two of them by
 * partial selection, so the input stays as it is and the list is never fully sorted.
 */
#include "common/percentiles.h"

#include <algorithm>
#include <cmath>

#include "platform/memory.h"
#include "platform/numeric.h"

namespace tonvale {

std::optional<PercentileRange> FindPercentiles(std::span<const float> values, float low, float high, Zeros zeros) {
    const HostArray<float> list(values.size());
    float* const end = std::ranges::copy_if(values, list.begin(), [zeros](float value) {
                           return std::isfinite(value) && (value != 0 || zeros == Zeros::kCount);
                       }).out;
    const auto count = int32_t(end - list.begin());
    if (count == 0) return std::nullopt;

    const auto valueAt = [&](double fraction) {
        // Of 200 values, fraction 0.25 picks index 50; fraction 1 would give 200, one past the
        // last, and is held to 199.
        float* const nth = list.begin() + TruncateClamp(count * fraction, 0, count - 1);
        std::nth_element(list.begin(), nth, end);
        return *nth;
    };
    const PercentileRange range = {valueAt(low), valueAt(high)};
    return range.lowCut != range.highCut ? std::optional(range) : std::nullopt;
}

}  // namespace tonvale
