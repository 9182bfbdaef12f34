#include "plugins/Exponential/operator.h"

#include <cmath>

#include "framework/adjustments.h"

namespace tonvale::exponential {

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ExponentialParams& params) {
    // An infinity would meet a factor of 0 in the adjustments, and turn the whole pixel black.
    const auto brighten = [luminosity = params.luminosity](double power) {
        return ApplyPlainLuminosity(std::isnan(power) ? 0 : Limit<double>(power, -FLT_MAX, FLT_MAX), luminosity);
    };
    // Unlike the framework's gamma, this one is neither limited nor rounded back to a sample.
    auto brightened = SampleCurve(
        image, [](Sample sample) { return Normalise(sample); }, Power{1 / params.gamma}, brighten);

    const Adjustments adjust(params);
    const auto adjusted = [adjust](const Rgb& colour) { return ApplyPixelAdjustments(colour, adjust); };

    const double rate = -params.adaptation;
    RewritePixels(image, std::ref(brightened), adjusted, [rate](std::span<double> channels) {
        for (double& c : channels) c *= rate;
        Exp()(channels);
        for (double& c : channels) c = 1 - c;
    });
}

template void MapTones(InterleavedRgb<uint8_t>, const ExponentialParams&);
template void MapTones(InterleavedRgb<uint16_t>, const ExponentialParams&);
template void MapTones(InterleavedRgb<float>, const ExponentialParams&);

}  // namespace tonvale::exponential
