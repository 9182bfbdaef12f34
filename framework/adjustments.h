// The finishing stage that the tone operators share, and their two ways of reading the luminosity setting.
#pragma once

#include "framework/samples.h"

namespace tonvale {

// The stage's constants, derived from a parameter record once, before the loop over pixels.
struct Adjustments {
    template <class Params>
    explicit Adjustments(const Params& params)
        : saturation(params.saturation),
          greyness(1 - params.saturation),
          midtones(params.midtones),
          contrast(params.contrast),
          highlightGain(params.highlights),
          shadowGain(-params.shadows) {}

    // Saturation around the pixel's mean, the gain, the midtones offset, and contrast around 0.5.
    Rgb Shape(const Rgb& colour) const {
        const double grey = greyness * colour.MeanBgr();
        return colour.Map([&](double y) {
            const double c = (saturation * y + grey) * gain + midtones;
            return (c - 0.5) * contrast + c;
        });
    }

    // The highlights' gain from 0.5 up, the shadows' below.
    double Split(double c) const { return (c >= 0.5 ? highlightGain : shadowGain) * (c - 0.5) + c; }

    double saturation;
    double greyness;
    double gain = 1;
    double midtones;
    double contrast;
    double highlightGain;
    double shadowGain;
};

inline Rgb ApplyPixelAdjustments(const Rgb& colour, const Adjustments& adjust) {
    return adjust.Shape(colour).Map([&](double c) { return adjust.Split(c); });
}

// How most operators end: each pixel becomes colourOf(index), adjusted.
template <class Sample, class ColourOf>
void StoreAdjusted(InterleavedRgb<Sample> image, ColourOf colourOf, Adjustments adjust) {
    RewritePixels(image, colourOf, [adjust](const Rgb& colour) { return ApplyPixelAdjustments(colour, adjust); });
}

// Luminosity -1..1 as a factor from 0.5 through 1 to 2.
constexpr double ComputeLuminosityFactor(float luminosity) {
    return luminosity < 0 ? (luminosity + 2.0) * 0.5 : luminosity + 1.0;
}

// Luminosity as a plain gain: a positive one multiplies, a negative one divides.
constexpr double ApplyPlainLuminosity(double channel, double luminosity) {
    return luminosity < 0 ? channel / -luminosity : luminosity * channel;
}

// A plain luminosity of 0 means 1. The record itself changes, so that 1 is also what gets saved.
inline void ReplaceZeroLuminosity(float& luminosity) {
    if (luminosity == 0) luminosity = 1;
}

}  // namespace tonvale
