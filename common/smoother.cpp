#include "common/smoother.h"

#include <algorithm>
#include <cmath>

#include "platform/float4.h"
#include "platform/memory.h"

namespace tonvale {
namespace {

// Float sums over a large level lose so much that the iteration breaks down. So only short runs are summed in
// floats, where that is fast, and the runs in double.
double Dot(const float* a, const float* b, int32_t count) {
    constexpr int32_t kLanes = 4;
    constexpr int32_t kStep = 4 * kLanes;
    constexpr int32_t kRun = 32 * kStep;

    double sum = 0;
    int32_t i = 0;
    while (count - i >= kStep) {
        Float4 sums[kLanes] = {};
        for (const int32_t last = std::min(i + kRun, count) - kStep; i <= last; i += kStep) {
            for (int32_t k = 0; k < kLanes; ++k) sums[k] += LoadFloat4(a + i + 4 * k) * LoadFloat4(b + i + 4 * k);
        }
        const Float4 run = (sums[0] + sums[1]) + (sums[2] + sums[3]);
        sum += double{run[0]} + run[1] + run[2] + run[3];
    }
    for (; i < count; ++i) sum += a[i] * b[i];
    return sum;
}

double ComputeVectorNorm(int32_t count, const float* vector) { return std::sqrt(Dot(vector, vector, count)); }

// Linear, so it applies to a dot product as well as to each of its terms.
template <class Real>
constexpr Real ApplyPreconditioner(Real value) {
    return -4 * value;
}

// Hands each element of one row of A·x, with its column, to `use`, which must not write to x.
template <class Use>
void ForEachProduct(Grid grid, const float* x, int32_t row, Use use) {
    // A neighbour beyond the edge counts as the element itself.
    const float* centre = x + row * grid.gridCols;
    const float* above = row > 0 ? centre - grid.gridCols : centre;
    const float* below = row + 1 < grid.gridRows ? centre + grid.gridCols : centre;
    const auto at = [=](int32_t left, int32_t i, int32_t right) {
        use(i, below[i] + centre[right] + above[i] + centre[left] - 4 * centre[i]);
    };

    const int32_t last = grid.gridCols - 1;
    at(0, 0, 1);
#pragma GCC ivdep
    for (int32_t i = 1; i < last; ++i) at(i - 1, i, i + 1);
    at(last - 1, last, last);
}

// The iteration's state: the residual r and the direction p. Their shadows start as A·r and A·p and, A being
// symmetric, stay so; they are formed a row at a time instead of being kept. A level is far larger than the cache and
// memory is what takes the time, so each of the two sweeps also does all it can to a row while it is there.
class Iteration {
public:
    Iteration(Grid grid, const float* b, float* x)
        : grid_(grid),
          cols_(grid.gridCols),
          rows_(grid.gridRows),
          x_(x),
          p_(Area(cols_, rows_)),
          r_(p_.size()),
          shadow_(cols_) {
        std::ranges::fill(p_, 0.0f);
        for (int32_t y = 0; y < rows_; ++y) {
            const float* wanted = b + y * cols_;
            ForEachProduct(grid_, x, y, [wanted, r = &r_[y * cols_]](int32_t i, float z) { r[i] = wanted[i] - z; });
        }
        for (int32_t y = 0; y < rows_; ++y) bknum += ShadowResidualProduct(y);
    }

    // Turns the direction, keeping `bk` of the old one. Gives the product of its shadow and A·p. It sweeps upwards, so
    // as to begin with the rows that Step left in the cache.
    double Turn(float bk) {
        double akden = 0;
        TurnRow(rows_ - 1, bk);
        for (int32_t y = rows_ - 1; y >= 0; --y) {
            if (y > 0) TurnRow(y - 1, bk);  // A row's product needs both its neighbours.
            MultiplyLaplacian(grid_, p_.data(), y, shadow_.data());
            akden += Dot(shadow_.data(), shadow_.data(), cols_);
        }
        return akden;
    }

    // Moves x by `ak` along p, and renews bknum. Gives the norm of the new residual.
    double Step(float ak) {
        double squares = 0;
        bknum = 0;
        StepRow(0, ak);
        for (int32_t y = 0; y < rows_; ++y) {
            if (y + 1 < rows_) StepRow(y + 1, ak);
            bknum += ShadowResidualProduct(y);
            squares += Dot(&r_[y * cols_], &r_[y * cols_], cols_);
        }
        return std::sqrt(squares);
    }

    double bknum = 0;  // The product of the residual's shadow and the preconditioned residual.

private:
    void TurnRow(int32_t y, float bk) {
        const int32_t end = (y + 1) * cols_;
        for (int32_t i = y * cols_; i < end; ++i) p_[i] = bk * p_[i] + ApplyPreconditioner(r_[i]);
    }

    void StepRow(int32_t y, float ak) {
        float* x = x_ + y * cols_;
        float* r = &r_[y * cols_];
        const float* p = &p_[y * cols_];
        ForEachProduct(grid_, p_.data(), y, [=](int32_t i, float z) {
            x[i] += ak * p[i];
            r[i] -= ak * z;
        });
    }

    double ShadowResidualProduct(int32_t y) {
        MultiplyLaplacian(grid_, r_.data(), y, shadow_.data());
        return ApplyPreconditioner(Dot(shadow_.data(), &r_[y * cols_], cols_));
    }

    Grid grid_;
    int32_t cols_;
    int32_t rows_;
    float* x_;
    HostArray<float> p_;
    HostArray<float> r_;
    HostArray<float> shadow_;  // One row.
};

}  // namespace

void MultiplyLaplacian(Grid grid, const float* x, int32_t row, float* product) {
    ForEachProduct(grid, x, row, [product](int32_t i, float value) { product[i] = value; });
}

SmootherResult BiConjugateSolve(Grid grid, const float* b, float* x, float tol, int32_t itmax) {
    Iteration iteration(grid, b, x);
    const double bnrm = ComputeVectorNorm(grid.gridCols * grid.gridRows, b);

    // A quotient stops being finite when its denominator vanishes with the residual: x is then as good as it gets.
    SmootherResult result = {};
    double bkden = 0;
    while (result.iter <= itmax) {
        ++result.iter;
        const float bk = result.iter == 1 ? 0 : float(iteration.bknum / bkden);
        if (!std::isfinite(bk)) break;
        bkden = iteration.bknum;

        const float ak = float(bkden / iteration.Turn(bk));
        if (!std::isfinite(ak)) break;

        result.err = float(iteration.Step(ak) / bnrm);
        if (result.err <= tol) break;
    }
    return result;
}

}  // namespace tonvale
