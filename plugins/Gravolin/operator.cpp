/*
 * Remaps an image's luminance by way of its logarithm, then gives each pixel its colour back.
 * MapTones prepares the image, passes LogLuminance to ReintegrateAttenuated, takes the solution
 * out of the log domain and finds the percentiles to stretch it between. The last loop joins each
 * stretched level with the pixel's tints and its old value, and Finish applies contrast, midtones
 * and boost. The image keeps its colours until that loop, which still reads them. MapTonesBounded
 * does the same on a half-size copy where WorksAtHalfSize asks for it.
 */
#include "plugins/Gravolin/operator.h"

#include <array>
#include <cmath>

#include "common/percentiles.h"
#include "framework/gamma.h"

namespace tonvale::gravolin {
namespace {

constexpr float kAlphaFactor = 0.001f;

// This operator works in floats.
using Pixel = std::array<float, 3>;

template <class Sample>
Pixel LoadPixel(const Sample* samples) {
    constexpr float kScale = 1.0f / SampleTraits<Sample>::kWhite;
    return {samples[0] * kScale, samples[1] * kScale, samples[2] * kScale};
}

template <class Sample>
void StorePixel(const Pixel& pixel, Sample* samples) {
    using Scaling = std::conditional_t<sizeof(Sample) == 1, double, float>;
    for (int32_t c = 0; c < 3; ++c) samples[c] = ToSample<Sample, Scaling>(pixel[c]);
}

float LuminanceOf(const Pixel& pixel) { return float(Luminance(pixel[0], pixel[1], pixel[2])); }

template <class Sample>
Array2DPtr LogLuminance(InterleavedRgb<Sample> image) {
    Array2DPtr logs = MakeArray2D(image.width, image.height);
    const std::span<float> values = Elements(*logs);
    // A value that is not above 0, NaN included, counts as 0.01, so an all-black image does not
    // divide by 0.
    float largest = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = LuminanceOf(LoadPixel(image.Pixel(i)));
        largest = std::max(largest, values[i] > 0 ? values[i] : 0.01f);
    }
    // A pixel at `largest` gives log(100.0001), about 4.61, and a black one log(0.0001), about
    // -9.21 instead of -infinity. Writing over `values` is fine, as StoreFloats reads its
    // arguments a run ahead.
    StoreFloats(values, Log(), [=](size_t i) { return values[i] / largest * 100 + 0.0001; });
    return logs;
}

// Takes the solution out of the log domain, in place, and finds its percentiles. It can span as little as 4e-7
// around 0, where a float exp(u) would posterise; expm1 differs by a constant, which the stretch removes.
std::optional<PercentileRange> FindExpPercentileRange(Array2D& solution, float cutMin, float cutMax) {
    ApplyToFloats(Elements(solution), Expm1());
    return FindPercentiles(Elements(solution), cutMin, cutMax, Zeros::kCount);
}

// Each channel over the luminance. Black gets zeros, since a NaN would slow the powers down.
Pixel RatiosOf(const Pixel& pixel) {
    const float luminance = LuminanceOf(pixel);
    const float reciprocal = luminance == 0 ? 0 : 1 / luminance;
    return {pixel[0] * reciprocal, pixel[1] * reciprocal, pixel[2] * reciprocal};
}

// The pixel's tints at its new luminance, blended with the pixel as it was.
Pixel RestoreColour(const Pixel& pixel, const Rgb& tints, float newLuminance, float strength) {
    const Pixel ratios = RatiosOf(pixel);
    // The mean of the ratios times the new luminance, weighted by strength. With ratios and tints
    // of 1, a strength of 0.5 takes a channel of 0.2 at new luminance 0.6 to 0.3 + 0.1 = 0.4.
    // Adding in another order could change the last bits of the float.
    const float level = (ratios[2] + ratios[1] + ratios[0]) * newLuminance * strength * 0.33333334f;
    const auto blend = [=](double tint, float c) { return float(tint) * level + (1 - strength) * c; };
    return {blend(tints.r, pixel[0]), blend(tints.g, pixel[1]), blend(tints.b, pixel[2])};
}

// The test against 0.5 sees the value after contrast and midtones, so the order matters. With
// contrast 0.5, midtones 0 and boost 0.1, 0.7 becomes 0.8 and then 0.83. The boost adds nothing at
// 0.5 itself, so the curve has no jump there.
Pixel Finish(Pixel pixel, const GravolinSettings& settings) {
    for (float& c : pixel) {
        c = c + (c - 0.5f) * settings.contrast + settings.midtones;
        if (c >= 0.5f) c += (c - 0.5f) * settings.boost;
    }
    return pixel;
}

// Takes every second pixel of every second row as it is, without averaging. `half` must have its
// sides rounded down, so that 2 * x and 2 * y stay inside `full`.
template <class Sample>
void HalveImage(InterleavedRgb<Sample> full, InterleavedRgb<Sample> half) {
    for (int32_t y = 0; y < half.height; ++y) {
        for (int32_t x = 0; x < half.width; ++x) std::copy_n(full.Pixel(2 * x, 2 * y), 3, half.Pixel(x, y));
    }
}

template <class Sample>
void ExpandImage(InterleavedRgb<Sample> full, InterleavedRgb<Sample> half) {
    for (int32_t y = 0; y < full.height; ++y) {
        // An odd side has one row or column more than the doubled half: at a height of 5 the half
        // has 2 rows, and row 4 would ask for row 2, so it repeats row 1. `half` needs at least
        // one pixel each way, or the index would be -1.
        const int32_t halfY = std::min(y / 2, half.height - 1);
        for (int32_t x = 0; x < full.width; ++x) {
            std::copy_n(half.Pixel(std::min(x / 2, half.width - 1), halfY), 3, full.Pixel(x, y));
        }
    }
}

}  // namespace

// The signs of highlights and shadows are dropped. A radius of 0 gives a beta of about 0.833 and a
// radius of 1 gives 0.5. A saturation of 0.5 gives an exponent of 1, which leaves the channel
// ratios as they are.
GravolinSettings::GravolinSettings(const ToneParams& params)
    : gamma(params.gamma),
      boost(params.luminosity * 0.1f),
      saturationExponent(params.saturation * 2),
      strength(params.strength),
      beta((1 - params.radius) * 0.33333334f + 0.5f),
      iterationControl(float(params.adaptation * 0.9)),
      contrast(params.contrast),
      highlightCut(std::abs(params.highlights)),
      shadowCut(std::abs(params.shadows) * 4),
      midtones(params.midtones) {}

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const GravolinSettings& settings, ProgressReporter reportProgress) {
    ApplyGamma(image, settings.gamma);
    // Must come before LogLuminance, where a negative luminance could outweigh the added 0.0001
    // and make the logarithm NaN.
    ZeroNegatives(image);

    const Attenuation attenuation = {SmoothFivePointApart, SmoothFivePoint, kAlphaFactor, settings.beta};
    const Array2DPtr solution = ReintegrateAttenuated(LogLuminance(image), attenuation, settings.smoothingPasses,
                                                      settings.iterationControl, LevelMeans::kRemove, reportProgress);
    // Shadows of 0.5 make a shadowCut of 2 and a lower cut of 0.01; highlights of 0.5 make an
    // upper cut of 0.999 - 0.025 = 0.974.
    const auto range = FindExpPercentileRange(*solution, float(settings.shadowCut * 0.005),
                                              float(0.999 - settings.highlightCut * 0.05));

    const std::span<const float> levels = Elements(*solution);
    // Works out up to 128 pixels' tints at once, from pixels the loop has not yet stored. So
    // tints(i) must be asked for before pixel i is overwritten, and with i rising. Skipping black
    // pixels does no harm, since a new run starts at whichever index is asked for.
    InRuns tints(levels.size(), Power{settings.saturationExponent}, [image](size_t i) {
        const Pixel ratios = RatiosOf(LoadPixel(image.Pixel(i)));
        return Rgb{ratios[0], ratios[1], ratios[2]};
    });
    for (size_t i = 0; i < levels.size(); ++i) {
        Pixel pixel = LoadPixel(image.Pixel(i));
        if (LuminanceOf(pixel) == 0) {
            pixel = {};  // Black has no channel ratios, and stays black whatever the settings.
        } else {
            // With no range to stretch (a side under 32, a flat image) this is the picture at strength 0.
            if (range) pixel = RestoreColour(pixel, tints(i), range->Stretch(levels[i]), settings.strength);
            pixel = Finish(pixel, settings);
        }
        StorePixel(pixel, image.Pixel(i));
    }
}

// Takes the settings by value, because iterationControl is rescaled for the smaller image and the
// caller's copy must not change.
template <class Sample>
void MapTonesBounded(InterleavedRgb<Sample> image, GravolinSettings settings) {
    if (!WorksAtHalfSize(image.width, image.height)) return MapTones(image, settings, IgnoreProgress);

    // Three samples a pixel. `half` only points into this array, which has to live until
    // ExpandImage has copied from it.
    const HeapArray<Sample> samples(3 * Area(image.width / 2, image.height / 2));
    const InterleavedRgb<Sample> half{image.width / 2, image.height / 2, samples.data()};
    settings.iterationControl = ScaleIterationControl(settings.iterationControl, half.width, half.height);
    HalveImage(image, half);
    MapTones(half, settings, IgnoreProgress);
    ExpandImage(image, half);
}

// The templates are defined in this file, so other files can link only to the sample types listed
// here.
template void MapTones(InterleavedRgb<uint8_t>, const GravolinSettings&, ProgressReporter);
template void MapTones(InterleavedRgb<uint16_t>, const GravolinSettings&, ProgressReporter);
template void MapTones(InterleavedRgb<float>, const GravolinSettings&, ProgressReporter);
template void MapTonesBounded(InterleavedRgb<uint8_t>, GravolinSettings);
template void MapTonesBounded(InterleavedRgb<uint16_t>, GravolinSettings);
template void MapTonesBounded(InterleavedRgb<float>, GravolinSettings);

}  // namespace tonvale::gravolin
