// Conversions from floating point that are defined for every value, NaN and the infinities included.
#pragma once

#include <cstdint>
#include <limits>

namespace tonvale {

// NaN gives `low`. Written so that it compiles to one max and one min instruction.
template <class Real>
constexpr Real Limit(Real value, Real low, Real high) {
    const Real raised = value > low ? value : low;
    return raised < high ? raised : high;
}

// The whole part, held to low..high.
template <class Real>
constexpr int32_t TruncateClamp(Real value, int32_t low, int32_t high) {
    return int32_t(Limit(value, Real(low), Real(high)));
}

// The nearest integer, ties to even, held to 0..high.
template <class Real>
constexpr int32_t RoundClamp(Real value, int32_t high) {
    // At this magnitude there are no fractions, so the addition itself rounds. Unlike lrint, it vectorises.
    constexpr Real kWhole = 1 / std::numeric_limits<Real>::epsilon();
    return int32_t((Limit(value, Real(0), Real(high)) + kWhole) - kWhole);
}

}  // namespace tonvale
