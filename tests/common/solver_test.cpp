/*
 * Tests the Poisson solver from its parts upwards: allocation, the smoother, the transfers between
 * levels, and then the whole solve. The fast smoother is compared with SlowSmoother, a plain
 * double-precision version built on SlowLaplacian. The full solver is checked by taking the
 * divergence of a known field and asking for the field back. All arrays are made through
 * HostMemory, so its services must be in place first.
 */
#include <doctest/doctest.h>

#include <numeric>

#include "common/gradient_domain.h"
#include "common/pde.h"
#include "common/smoother.h"
#include "tests/common/arrays.h"

namespace tonvale::test {
namespace {

using Vector = std::vector<double>;

// Sums neighbour minus centre over the neighbours that exist, so nothing flows across the border.
// A constant input therefore gives 0 everywhere, which is why a solution is fixed only up to a
// constant.
Vector SlowLaplacian(int32_t cols, const Vector& x) {
    const auto size = int32_t(x.size());
    Vector product(size);
    for (int32_t i = 0; i < size; ++i) {
        if (i % cols > 0) product[i] += x[i - 1] - x[i];
        if (i % cols < cols - 1) product[i] += x[i + 1] - x[i];
        if (i >= cols) product[i] += x[i - cols] - x[i];
        if (i + cols < size) product[i] += x[i + cols] - x[i];
    }
    return product;
}

// The textbook iteration, from x = 0, all in double.
Samples SlowSmoother(int32_t cols, const Samples& b, int32_t iterations) {
    const auto dot = [](const Vector& u, const Vector& v) {
        return std::inner_product(u.begin(), u.end(), v.begin(), 0.0);
    };
    const auto combine = [](Vector& u, double keep, double add, const Vector& v) {
        for (size_t i = 0; i < u.size(); ++i) u[i] = keep * u[i] + add * v[i];
    };
    // The second residual starts as the Laplacian of the first, not as a copy of it. x, p and pp
    // start at zero, so the first ratio, against a bkden of 1, has no effect.
    Vector r(b.begin(), b.end()), rr = SlowLaplacian(cols, r), x(b.size()), p = x, pp = x;
    for (double bkden = 1; iterations-- > 0;) {
        // The factor -4 appears in p, pp and bknum alike, and cancels out of the step ak × p.
        const double bknum = -4 * dot(rr, r);
        combine(p, bknum / bkden, -4, r);
        combine(pp, bknum / bkden, -4, rr);
        bkden = bknum;
        const Vector z = SlowLaplacian(cols, p);
        const double ak = bknum / dot(pp, z);
        combine(x, 1, ak, p);
        combine(r, 1, -ak, z);
        // The second residual calls for the transposed matrix, but the Laplacian is symmetric and
        // serves for both.
        combine(rr, 1, -ak, SlowLaplacian(cols, pp));
    }
    return {x.begin(), x.end()};
}

// Smooth waves plus a sudden step of 1 beyond column 20 and row 13, so that the solver meets a
// hard edge as well.
double Bumps(int32_t x, int32_t y) { return std::sin(x * 0.07) * std::cos(y * 0.11) + (x > 20 && y > 13); }

TEST_CASE_FIXTURE(HostMemory, "an array too large for 32 bits is refused, with nothing left allocated") {
    // 65536 × 65536 is 2 to the power 32, which wraps to 0 in 32 bits and could pass for an empty
    // array. A truly empty one is allowed.
    CHECK_THROWS_AS(MakeArray2D(65536, 65536), HostError);
    CHECK(Elements(*MakeArray2D(0, 5)).empty());
    CHECK(services.Unsettled() == 0);
}

TEST_CASE_FIXTURE(HostMemory, "the fused smoother is the textbook iteration") {
    for (const auto& [cols, rows, iterations] : {std::tuple{2, 2, 1}, {37, 21, 9}, {1100, 3, 9}}) {
        const Samples b =
            ValuesOf(*ArrayFrom(cols, rows, [](int32_t x, int32_t y) { return (x * 7 + y * 13) % 11 - 5; }));
        Samples x(b.size());
        // The last argument is the highest iteration index, so a limit of n - 1 runs n iterations.
        // The tolerance of 0 keeps the smoother from stopping early.
        CHECK(BiConjugateSolve({cols, rows}, b.data(), x.data(), 0, iterations - 1).iter == iterations);
        CHECK(LargestDifference(x, SlowSmoother(cols, b, iterations)) < 1e-3);
    }
}

TEST_CASE_FIXTURE(HostMemory, "the smoother loses no precision on a large level") {
    // A checkerboard is so nearly an eigenvector that one step is all in its length. Float sums of its four million
    // equal terms drift by whole percents.
    const Samples b = ValuesOf(*ArrayFrom(2000, 2000, [](int32_t x, int32_t y) { return (x + y) % 2 ? 0.3 : -0.3; }));
    Samples x(b.size());
    // Inside the checkerboard the Laplacian is -8 times the value, so the single step should turn
    // 0.3 into about -0.0375.
    BiConjugateSolve({2000, 2000}, b.data(), x.data(), 0, 0);
    CHECK(LargestDifference(x, SlowSmoother(2000, b, 1)) < 1e-6);
}

TEST_CASE_FIXTURE(HostMemory, "the smoother leaves an exact solution alone") {
    // b is the Laplacian of 0, 1, 2, 3 on a 2 by 2 grid; the first cell gives (1 - 0) + (2 - 0) =
    // 3. The residual is exactly zero, so the smoother has to stop before dividing 0 by 0.
    const Samples b = {3, 1, -1, -3};
    Samples x = {0, 1, 2, 3};
    CHECK(BiConjugateSolve({2, 2}, b.data(), x.data(), 0, 8).iter == 1);
    CHECK(x == Samples{0, 1, 2, 3});
}

TEST_CASE_FIXTURE(HostMemory, "restriction and prolongation, on an odd size too") {
    const Array2DPtr coarse = MakeArray2D(2, 1);
    AverageDown(*ArrayOf(4, {1, 2, 3, 4, 5, 6, 7, 8}), *coarse);
    CHECK(ValuesOf(*coarse) == Samples{3.5f, 5.5f});
    // With 5 columns going into 2, each target averages three, and the middle one counts in both:
    // 1, 2, 3 give 2 and 3, 4, 5 give 4.
    AverageDown(*ArrayOf(5, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}), *coarse);
    CHECK(ValuesOf(*coarse) == Samples{2, 4});

    // Interpolation is linear between cell centres and flat beyond the outer ones, so 2 and 4
    // become 2, 2.5, 3.5 and 4. The first call adds these to the 10s, the second overwrites.
    const Array2DPtr fine = ArrayOf(4, {10, 10, 10, 10});
    InterpolateUpAdd(*coarse, *fine);
    CHECK(ValuesOf(*fine) == Samples{12, 12.5f, 13.5f, 14});
    InterpolateUp(*coarse, *fine);
    CHECK(ValuesOf(*fine) == Samples{2, 2.5f, 3.5f, 4});
}

// The effort is far more than the coarse levels need, which is when a solution can drift.
TEST_CASE_FIXTURE(HostMemory, "the solver recovers a field from its divergence") {
    for (const auto& [cols, rows] : {std::pair{100, 40}, {131, 67}, {128, 64}, {133, 141}}) {
        CAPTURE(cols);
        const Array2DPtr field = ArrayFrom(cols, rows, Bumps);
        // An attenuation of 1 everywhere changes no gradient, so the solution should be the field
        // itself, apart from a constant.
        const Array2DPtr ones = ArrayFrom(cols, rows, [](int32_t, int32_t) { return 1; });
        const Array2DPtr solution = MakeArray2D(cols, rows);
        SolvePoisson(*AttenuatedDivergence(*field, *ones), *solution, 1, 40, LevelMeans::kRemove);

        // The constant is read from one cell and removed before the comparison. Its own bound
        // catches a solution whose mean has drifted away.
        const float constant = field->getElement(0) - solution->getElement(0);
        CHECK(std::abs(constant) < 2);
        for (float& value : Elements(*solution)) value += constant;
        CHECK(LargestDifference(ValuesOf(*solution), ValuesOf(*field)) < 1e-4);
    }
}

TEST_CASE_FIXTURE(HostMemory, "a side under 32, or no smoothing, gives zeros") {
    for (const auto& [rows, passes] : {std::pair{31, 1}, {64, 0}}) {
        // Filled with bumps beforehand, so the check passes only if the solver really writes the
        // zeros.
        const Array2DPtr solution = ArrayFrom(100, rows, Bumps);
        SolvePoisson(*ArrayFrom(100, rows, Bumps), *solution, passes, 1, LevelMeans::kKeep);
        CHECK(ValuesOf(*solution) == Samples(100 * rows));
    }
}

}  // namespace
}  // namespace tonvale::test
