// A square box blur of a plane of floats.
#pragma once

#include <cstdint>

namespace tonvale {

// In place: down the columns, then along the rows, with 2 × radius + 1 taps each way and the edges repeated. Every
// output sums its taps afresh and in order, because a running float sum would round differently.
void BoxBlurPlane(int32_t width, int32_t height, int32_t radius, float* plane);

}  // namespace tonvale
