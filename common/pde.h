// A multigrid solver for the Poisson equation with reflecting boundaries.
#pragma once

#include "common/array2d.h"

namespace tonvale {

// How many times the shorter side halves before it is under 32.
int32_t CountHalvings(int32_t cols, int32_t rows);

// Restricting an odd size leaves a mean in a level's right-hand side, which no Laplacian can produce. A smoother that
// has converged on the rest chases it, piling a constant onto u that costs the picture its precision. Removing the mean
// prevents that, but also moves the elements that the iteration never reaches, which otherwise stay exactly 0.
enum class LevelMeans { kKeep, kRemove };

// Solves Laplacian(u) = f, up to a constant. The effort grows with `iterationControl`, from 0 up. A grid with a side
// under 32 gives zeros. If an array is refused, it throws and u is untouched.
void SolvePoisson(const Array2D& f, Array2D& u, int32_t smoothingPasses, float iterationControl, LevelMeans means);

// Restriction: each coarse element is the mean of the fine ones that it covers.
void AverageDown(const Array2D& fine, Array2D& coarse);

// Bilinear prolongation, in place of the fine elements or added to them.
void InterpolateUp(const Array2D& coarse, Array2D& fine);
void InterpolateUpAdd(const Array2D& coarse, Array2D& fine);

// residual = f - Laplacian(u)
void ComputeResidual(Array2D& residual, const Array2D& u, const Array2D& f);

}  // namespace tonvale
