// The multigrid solver's smoother: a biconjugate-gradient iteration on the Laplacian of one grid. Nearly all the time
// of the gradient-domain operators goes here.
#pragma once

#include <cstdint>

namespace tonvale {

// A vector over a grid is its floats row after row. Both sides are at least 2.
struct Grid {
    int32_t gridCols;
    int32_t gridRows;
};

// One row of A·x, where A is the five-point Laplacian with reflecting boundaries.
void MultiplyLaplacian(Grid grid, const float* x, int32_t row, float* product);

struct SmootherResult {
    int32_t iter;
    float err;  // The residual's norm over b's.
};

// Improves x towards A·x = b, for itmax + 1 iterations or until err is at most tol. If a work vector is refused, it
// throws and x is unchanged.
SmootherResult BiConjugateSolve(Grid grid, const float* b, float* x, float tol, int32_t itmax);

}  // namespace tonvale
