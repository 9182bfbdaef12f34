/*
 * Maps the image in place. Gamma comes first, and LocalLight then measures the result, so both the
 * brightest mean and the local gains belong to the image as gamma left it. Each channel goes
 * through one logarithmic curve, is multiplied by its pixel's local gain and a fixed damping, and
 * reaches the image through the adjustments.
 */
#include "plugins/Homarin/operator.h"

#include <cmath>

#include "framework/adjustments.h"
#include "framework/gamma.h"
#include "framework/local_average.h"

namespace tonvale::homarin {
namespace {

// 1 + x, for its logarithm, which is to be 0 where a negative sample leaves it undefined.
template <class Sample>
double OnePlus(Sample sample) {
    const double argument = kIsFloat<Sample> ? sample + 1 : Normalise(sample) + 1;  // A float's sum stays a float.
    // A float sample of -1.5 gives -0.5, so 1 is returned and the logarithm is 0. A NaN fails the
    // comparison and ends the same way.
    return argument > 0 ? argument : 1;
}

}  // namespace

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params, int32_t scale) {
    ApplyGamma(image, params.gamma);
    const LocalLight light(image, params.radius, scale);

    const float strength = params.strength;
    const double luminosity = ComputeLuminosityFactor(params.luminosity);
    const double gain = params.adaptation / std::log(light.BrightestMean() * luminosity + 1) * 255;  // At every depth.
    auto curve = SampleCurve(image, OnePlus<Sample>, Log(), [=](double log) { return log * gain / (strength + 1); });

    // A strength of 0.5 gives 1 / 12.5, or 0.08.
    const float damping = 1 / ((strength + 2) * 5);
    const auto mapped = [&](size_t pixel) {
        const float localGain = light.Gain(pixel, strength);
        return curve(pixel).Map([&](double y) { return y * localGain * damping; });
    };

    Adjustments adjust(params);
    adjust.gain = luminosity;
    StoreAdjusted(image, mapped, adjust);
}

template void MapTones(InterleavedRgb<uint8_t>, const ToneParams&, int32_t);
template void MapTones(InterleavedRgb<uint16_t>, const ToneParams&, int32_t);
template void MapTones(InterleavedRgb<float>, const ToneParams&, int32_t);

}  // namespace tonvale::homarin
