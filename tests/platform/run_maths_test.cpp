/*
 * Compares the run versions of log, exp, expm1 and pow with the standard library over one list of
 * arguments. InRuns fetches arguments by index through a callback and hands back results by index.
 * The list mixes special values with ordinary ones, so a special case must not disturb its
 * neighbours.
 */
#include "platform/run_maths.h"

#include <doctest/doctest.h>

#include <cfloat>
#include <limits>
#include <vector>

namespace tonvale::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The edges, each beside an ordinary value, and then a spread of ordinary ones. Their number is odd.
std::vector<double> Arguments() {
    std::vector<double> arguments = {kNaN};
    for (const double edge : {0.0, 1.0, DBL_TRUE_MIN, 1e-310, DBL_MIN, 1e-20, 708.0, 709.7, 710.0, 745.0, 746.0, 1e10,
                              DBL_MAX, kInfinity}) {
        // With NaN this makes 1 + 14 * 3 + 801 * 2 = 1645 arguments, so a run of even length can't
        // divide them evenly.
        arguments.insert(arguments.end(), {edge, 0.3, -edge});
    }
    for (int i = -400; i <= 400; ++i) arguments.insert(arguments.end(), {std::pow(1.07, i), i * 0.0371});
    return arguments;
}

// The standard function takes an exponent even where it ignores it, so that one signature serves
// all four functions.
template <class Function>
void CheckAgainst(double (*standard)(double, double), Function function, double exponent = 0) {
    const std::vector<double> arguments = Arguments();
    InRuns results(arguments.size(), function, [&](size_t i) { return arguments[i]; });
    for (size_t i = 0; i < arguments.size(); ++i) {
        const double expected = standard(arguments[i], exponent);
        const double result = results(i);
        INFO("at ", arguments[i], " and ", exponent, ": ", result, " for ", expected);
        if (std::isnan(expected)) {
            CHECK(std::isnan(result));
        } else if (std::isinf(expected) || expected == 0 || expected == 1) {
            // These results must match exactly, though a zero of either sign passes.
            CHECK(result == expected);
        } else {
            // A power's error grows with its logarithm.
            const double tolerance = 1e-15 * (1 + std::abs(std::log(std::abs(expected))) + std::abs(exponent) / 10);
            // The added DBL_TRUE_MIN allows one step of error among the smallest denormals, where
            // the relative tolerance vanishes.
            CHECK(std::abs(result - expected) <= tolerance * std::abs(expected) + DBL_TRUE_MIN);
        }
    }
}

TEST_CASE("runs give what the standard library gives, at the edges too") {
    CheckAgainst([](double x, double) { return std::log(x); }, Log());
    CheckAgainst([](double x, double) { return std::exp(x); }, Exp());
    CheckAgainst([](double x, double) { return std::expm1(x); }, Expm1());
    // The standard gives pow(x, 0) = 1 and pow(1, y) = 1 even when the other argument is NaN, and
    // Power has to do the same.
    for (const double exponent :
         {0.0, 0.1, 1 / 2.2, 1.0, 1.2, 2.0, 3.0, 33.3, 100.0, 1e12, -0.5, -3.0, kInfinity, kNaN}) {
        CheckAgainst([](double x, double y) { return std::pow(x, y); }, Power{exponent}, exponent);
    }
}

}  // namespace
}  // namespace tonvale::test
