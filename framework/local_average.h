// How bright each pixel's neighbourhood is, for the operators that lift dark regions.
#pragma once

#include "framework/samples.h"

namespace tonvale {

// Replaces each intensity by a wide average around it. `radius` is the setting, 0..1; `scale` multiplies its reach.
void ComputeLocalAverage(int32_t width, int32_t height, float radius, int32_t scale, float* intensities);

// The light in an image, judged by the mean of each pixel's channels.
class LocalLight {
public:
    template <class Sample>
    LocalLight(InterleavedRgb<Sample> image, float radius, int32_t scale) : averages_(image.PixelCount()) {
        for (size_t i = 0; i < averages_.size(); ++i) {
            const double mean = image.Load(i).MeanRbg();
            averages_[i] = float(mean);
            brightestMean_ = std::max(brightestMean_, mean);
        }
        ComputeLocalAverage(image.width, image.height, radius, scale, averages_.data());
    }

    double BrightestMean() const { return brightestMean_; }

    // 1 at strength 0; at strength 1, the reciprocal of the pixel's local average.
    float Gain(size_t pixel, float strength) const {
        return strength / std::max(float(kDarkest), averages_[pixel]) + (1 - strength);
    }

private:
    static constexpr double kDarkest = 1e-10;  // Both measures are divided by.

    HeapArray<float> averages_;
    double brightestMean_ = kDarkest;
};

}  // namespace tonvale
