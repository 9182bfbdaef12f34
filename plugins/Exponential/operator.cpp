#include "plugins/Exponential/operator.h"

#include <cfloat>

#include "framework/adjustments.h"

namespace tonvale::exponential {

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ExponentialParams& params) {
    // An infinity would meet a factor of 0 in the adjustments, and turn the whole pixel black. So an overflow is held
    // to the largest float, and NaN and -infinity count as 0.
    const auto brighten = [luminosity = params.luminosity](double power) {
        return ApplyPlainLuminosity(power >= -DBL_MAX ? std::min<double>(power, FLT_MAX) : 0, luminosity);
    };
    const auto normalise = [](Sample sample) { return Normalise(sample); };  // A pointer would not be inlined.
    // Unlike the framework's gamma, this one is neither limited nor rounded back to a sample.
    auto brightened = SampleCurve(image, normalise, Power{1 / params.gamma}, brighten);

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
