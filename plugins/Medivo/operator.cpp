/*
 * Brightens the whole image by one factor. Gamma is applied first, so that MidGreyFactor averages
 * the samples the curve will later see. The curve joins that factor to the luminosity, and the
 * adjustments follow as the pixels are stored.
 */
#include "plugins/Medivo/operator.h"

#include <cmath>

#include "framework/adjustments.h"
#include "framework/gamma.h"

namespace tonvale::medivo {
namespace {

template <class Sample>
float MidGreyFactor(InterleavedRgb<Sample> image) {
    double sum = 0;  // A float would stop growing long before the end of a large photograph.
    for (size_t i = 0; i < image.PixelCount(); ++i) sum += image.Load(i).MeanRbg();

    // An average of 0.25 gives a factor of 2. A black image divides by 0 and an empty one averages
    // 0 / 0; neither result is finite, so 1 is used.
    const float factor = 0.5f / float(sum / double(image.PixelCount()));
    return std::isfinite(factor) ? factor : 1;
}

}  // namespace

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params) {
    ApplyGamma(image, params.gamma);

    const float factor = MidGreyFactor(image);
    const double luminosity = params.luminosity;
    const auto brighten = Tabulate<Sample>([=](Sample sample) {
        // The product of two floats stays a float.
        const double scaled = kIsFloat<Sample> ? sample * factor : Normalise(sample) * factor;
        return ApplyPlainLuminosity(scaled, luminosity);
    });

    Adjustments adjust(params);
    // This plugin's defaults leave the midtones unset, so whatever the record holds must not reach
    // the pixels.
    adjust.midtones = 0;
    const auto brightened = [&](size_t pixel) { return image.Load(pixel, brighten); };
    StoreAdjusted(image, brightened, adjust);
}

template void MapTones(InterleavedRgb<uint8_t>, const ToneParams&);
template void MapTones(InterleavedRgb<uint16_t>, const ToneParams&);
template void MapTones(InterleavedRgb<float>, const ToneParams&);

}  // namespace tonvale::medivo
