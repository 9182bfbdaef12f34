/*
 * Maps the image in place by a curve that sets each channel against the brightest mean, then by a
 * gain from the pixel's neighbourhood. LocalLight has to follow the gamma, since it supplies both
 * the brightest mean and the local gains.
 */
#include "plugins/Ratora/operator.h"

#include "framework/adjustments.h"
#include "framework/gamma.h"
#include "framework/local_average.h"

namespace tonvale::ratora {
namespace {

// In effect 1 - brightest / 1e10: exactly 1 for all but very bright float images.
float CurveConstant(double brightest) {
    // A brightest mean of 1e9 gives 0.9. At 1 the difference is 1e-10, which is lost in the
    // rounding to float.
    return float((brightest * 1.0000000200408773e20 - 1.0000000200408773e30) * -9.99999979959123e-31);
}

}  // namespace

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params, int32_t scale) {
    ApplyGamma(image, params.gamma);
    const LocalLight light(image, params.radius, scale);

    const double brightest = light.BrightestMean();
    const double k = CurveConstant(brightest);
    const auto curve = Tabulate<Sample>([=](Sample sample) {
        const double x = Normalise(sample);
        // With k at 1 the bracket is just the brightest mean: 0.25 against 0.5 gives 0.5.
        return k * x / ((k * x - x) + brightest);
    });

    const float strength = params.strength;
    // A strength of 0.5 gives 1 / 5, or 0.2.
    const float damping = 1 / ((strength + 2) * 2);
    const double luminosity = ComputeLuminosityFactor(params.luminosity);
    const auto mapped = [&](size_t pixel) {
        const float localGain = light.Gain(pixel, strength);
        return image.Load(pixel, curve).Map([&](double y) { return y * localGain * damping * luminosity; });
    };
    StoreAdjusted(image, mapped, Adjustments(params));
}

template void MapTones(InterleavedRgb<uint8_t>, const ToneParams&, int32_t);
template void MapTones(InterleavedRgb<uint16_t>, const ToneParams&, int32_t);
template void MapTones(InterleavedRgb<float>, const ToneParams&, int32_t);

}  // namespace tonvale::ratora
