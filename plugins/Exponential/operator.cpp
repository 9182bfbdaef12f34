#include "plugins/Exponential/operator.h"

#include <cmath>

#include "framework/adjustments.h"

namespace tonvale::exponential {

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ExponentialParams& params) {
    // Unlike the framework's gamma, this one is neither limited nor rounded back to a sample.
    const double exponent = 1 / params.gamma;
    const double luminosity = params.luminosity;
    const auto brighten = Tabulate<Sample>([=](Sample sample) {
        const double power = exponent == 1 ? Normalise(sample) : std::pow(Normalise(sample), exponent);
        // An infinity would meet a factor of 0 in the adjustments, and turn the whole pixel black.
        return ApplyPlainLuminosity(std::isnan(power) ? 0 : Limit<double>(power, -FLT_MAX, FLT_MAX), luminosity);
    });

    const Adjustments adjust(params);
    const auto adjusted = [&](size_t pixel) { return ApplyPixelAdjustments(image.Load(pixel, brighten), adjust); };

    const double rate = -params.adaptation;
    RewritePixels(image, adjusted, [rate](const Rgb& colour) {
        return colour.Map([rate](double c) { return 1 - std::exp(rate * c); });
    });
}

template void MapTones(InterleavedRgb<uint8_t>, const ExponentialParams&);
template void MapTones(InterleavedRgb<uint16_t>, const ExponentialParams&);
template void MapTones(InterleavedRgb<float>, const ExponentialParams&);

}  // namespace tonvale::exponential
