// Small documents for tests, and ways to compare them.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/document.h"

namespace tonvale::test {

using Samples = std::vector<float>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline host::Document Flat(int32_t width, int32_t height, int32_t depth, float level) {
    host::Document document(width, height, depth);
    std::ranges::fill(document.samples, level);
    return document;
}

// One row of pixels R, G, B.
inline host::Document RowOf(int32_t depth, const Samples& samples) {
    host::Document document(int32_t(samples.size() / 3), 1, depth);
    document.samples = samples;
    return document;
}

inline Samples Greys(const Samples& levels) {
    Samples samples;
    for (const float level : levels) samples.insert(samples.end(), 3, level);
    return samples;
}

// Infinite if the two differ in length or either holds a NaN.
inline float LargestDifference(const Samples& a, const Samples& b) {
    float largest = a.size() == b.size() ? 0 : kInfinity;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::isnan(a[i] - b[i]) ? kInfinity : std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

}  // namespace tonvale::test
