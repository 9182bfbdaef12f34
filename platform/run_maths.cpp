#include "platform/run_maths.h"

#include <cfloat>
#include <limits>
#include <xsimd/xsimd.hpp>

// xsimd's exponentials turn a small whole number into an int64. On 32-bit x86 that goes through the x87 and reloads its
// control word, which can take five times as long as all the rest. SSE2 does it by way of an int32.
template <>
inline xsimd::batch<int64_t, xsimd::sse2> xsimd::to_int(const batch<double, sse2>& x) noexcept {
    const __m128i whole = _mm_cvttpd_epi32(x);
    return _mm_unpacklo_epi32(whole, _mm_srai_epi32(whole, 31));
}

namespace tonvale {
namespace {

using Pair = xsimd::batch<double, xsimd::sse2>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kPlainExponent = 708;       // Within this of 0, e to the power is a normal number.
constexpr double kVanishingExponent = -746;  // From here down, it is 0.
constexpr double kMostFactors = 100;         // A whole power up to this is a product, which keeps its base's sign.

// No result depends on a value's neighbour or its place in the run, and so a flat area stays flat.
template <class Fast>
void SweepPairs(std::span<double> values, Fast fast) {
    for (size_t i = 0; i < values.size(); i += 2) {
        const size_t next = std::min(i + 1, values.size() - 1);  // The last of an odd run pairs with itself.
        const Pair results = fast(Pair{values[i], values[next]});
        values[i] = results.get(0);
        values[next] = results.get(1);
    }
}

// xsimd is right only for ordinary values, so the others go to the standard library.
template <class Standard, class IsOrdinary, class Fast>
void Sweep(std::span<double> values, Standard standard, IsOrdinary isOrdinary, Fast fast) {
    for (auto first = values.begin(); first != values.end();) {
        const auto last = std::find_if_not(first, values.end(), isOrdinary);
        SweepPairs({first, last}, fast);
        for (first = last; first != values.end() && !isOrdinary(*first); ++first) *first = standard(*first);
    }
}

}  // namespace

// Black is common, so 0 counts as ordinary here, and its logarithm below.
void Log::operator()(std::span<double> values) const {
    const auto isOrdinary = [](double x) { return x >= DBL_MIN || x == 0; };
    Sweep(values, *this, isOrdinary, [](Pair x) { return xsimd::log(x); });
}

void Exp::operator()(std::span<double> values) const {
    const auto isOrdinary = [](double x) { return std::abs(x) <= kPlainExponent || x <= kVanishingExponent; };
    Sweep(values, *this, isOrdinary, [](Pair x) { return xsimd::exp(x); });
}

void Expm1::operator()(std::span<double> values) const {
    const auto isOrdinary = [](double x) { return std::abs(x) <= kPlainExponent; };
    Sweep(values, *this, isOrdinary, [](Pair x) { return xsimd::expm1(x); });
}

void Power::operator()(std::span<double> values) const {
    if (exponent == 1) return;
    if (std::isfinite(exponent) && exponent != std::trunc(exponent)) {
        // Whole sweeps, because an exponential that waits for its logarithm takes far longer. They give pow's answer
        // at every edge but one: a fractional power of -infinity is that of +infinity.
        for (double& value : values) value = value == -kInfinity ? kInfinity : value;
        Log()(values);
        for (double& value : values) value *= exponent;
        Exp()(values);
    } else if (exponent >= 0 && exponent <= kMostFactors) {
        SweepPairs(values, [factors = int32_t(exponent)](Pair x) { return xsimd::pow(x, factors); });
    } else {
        for (double& value : values) value = std::pow(value, exponent);
    }
}

}  // namespace tonvale
