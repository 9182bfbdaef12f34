/*
 * Approximates a very wide blur at low cost: a plane is replaced by a blurred, reduced copy of
 * itself, spread back over it, and a last blur smooths the resulting blocks.
 */
#include "framework/local_average.h"

#include "framework/box_blur.h"

namespace tonvale {
namespace {

// The same reach serves every level, so the widest smoothing happens where there are fewest pixels.
void AverageLevel(int32_t width, int32_t height, int32_t reach, float* plane, bool pyramidNested) {
    const int32_t quarterWidth = width / 4;
    const int32_t quarterHeight = height / 4;
    if (quarterWidth > 0 && quarterHeight > 0) {
        const HeapArray<float> quarter(Area(quarterWidth, quarterHeight));
        for (int32_t y = 0; y < quarterHeight; ++y) {
            for (int32_t x = 0; x < quarterWidth; ++x) quarter[y * quarterWidth + x] = plane[4 * y * width + 4 * x];
        }

        BoxBlurPlane(quarterWidth, quarterHeight, reach / 4, quarter.data());
        // The flag ends the recursion after one nested call, so the smallest level has 1/16 of
        // each side. At reach 104 its radius of 26 spans 416 original pixels.
        if (!pyramidNested) AverageLevel(quarterWidth, quarterHeight, reach, quarter.data(), true);

        for (int32_t y = 0; y < height; ++y) {
            const float* row = &quarter[std::min(y / 4, quarterHeight - 1) * quarterWidth];
            // Width 10 gives two quarter columns, so x = 8 and 9 would ask for column 2 and are
            // held to column 1.
            for (int32_t x = 0; x < width; ++x) plane[y * width + x] = row[std::min(x / 4, quarterWidth - 1)];
        }
    }
    BoxBlurPlane(width, height, reach / 2, plane);
}

}  // namespace

void ComputeLocalAverage(int32_t width, int32_t height, float radius, int32_t scale, float* intensities) {
    AverageLevel(width, height, TruncateClamp(radius * 100 + 4, 4, 104) * scale, intensities, false);
}

}  // namespace tonvale
