#include "plugins/Photoreceptor/operator.h"

#include <cmath>

#include "framework/adjustments.h"
#include "framework/gamma.h"

namespace tonvale::photoreceptor {
namespace {

struct Stimulus {
    Rgb colour;
    double sigma;  // The level that gives half the full response.
};

struct Statistics {
    double average;
    double brightest;
};

template <class Sample>
Statistics MeasurePixelMeans(InterleavedRgb<Sample> image) {
    double sum = 0;
    double brightest = 1e-10;
    for (size_t i = 0; i < image.PixelCount(); ++i) {
        const double mean = image.Load(i).MeanRgb();
        sum += mean;
        brightest = std::max(brightest, mean);
    }
    return {sum / double(image.PixelCount()), brightest};
}

// 1 for a flat image, and more the further the average lies below the brightest pixel.
double ContrastExponent(const Statistics& light) {
    constexpr double kReference = 1e10;
    const double top = std::log(kReference);
    const double k =
        light.brightest < kReference ? (top - std::log(light.average)) / (top - std::log(light.brightest)) : 1;
    return std::pow(k, 1.4) * 0.7f + 0.3f;
}

}  // namespace

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params) {
    ApplyGamma(image, params.gamma);
    ZeroNegatives(image);
    const Statistics light = MeasurePixelMeans(image);

    const double exponent = ContrastExponent(light);
    const double dimming = std::exp(params.luminosity * 0.1 * -0.8f);
    const double ownWeight = 1 - params.adaptation;
    const double ambient = (1 - ownWeight) * light.average;
    InRuns sigma(image.PixelCount(), Power{exponent},
                 [=](size_t pixel) { return dimming * (ownWeight * image.Load(pixel).MeanRgb() + ambient); });
    const auto stimulus = [&](size_t pixel) { return Stimulus{image.Load(pixel), sigma(pixel)}; };

    const double inputWeight = params.strength;
    const double responseWeight = 1 - params.strength;
    const Adjustments adjust(params);
    RewritePixels(image, stimulus, [=](const Stimulus& seen) {
        // Black with a sigma of 0 has no response. The NaN of its 0 / 0 passes through the adjustments, and the output
        // rule makes it black again.
        const auto respond = [&](double n) { return n / (n + seen.sigma) * responseWeight + inputWeight * n; };
        return ApplyPixelAdjustments(seen.colour.Map(respond), adjust);
    });
}

template void MapTones(InterleavedRgb<uint8_t>, const ToneParams&);
template void MapTones(InterleavedRgb<uint16_t>, const ToneParams&);
template void MapTones(InterleavedRgb<float>, const ToneParams&);

}  // namespace tonvale::photoreceptor
