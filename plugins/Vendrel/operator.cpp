/*
 * Maps tones by replacing each pixel's brightness with a lightness curve, blended with a version
 * of that curve whose large gradients are reduced. MapTones prepares the image, measures a Plane
 * of lightness, and has Compress derive a second Plane from it, at half size where that is chosen.
 * Both planes are complete before the pixels are rewritten. Each pixel then becomes a Relit, which
 * is blended, scaled by the luminosity and passed through the framework's adjustments.
 */
#include "plugins/Vendrel/operator.h"

#include "common/gradient_domain.h"
#include "common/percentiles.h"
#include "framework/adjustments.h"
#include "framework/box_blur.h"
#include "framework/gamma.h"

namespace tonvale::vendrel {
namespace {

constexpr float kAlphaFactor = 0.1f;

struct Plane {
    Plane(int32_t width, int32_t height) : cols(width), rows(height), values(Area(width, height)) {}

    int32_t cols;
    int32_t rows;
    HeapArray<float> values;
};

template <class Sample>
Plane MeasureLightness(InterleavedRgb<Sample> image) {
    Plane lightness(image.width, image.height);
    // The added 1 keeps the argument of the logarithm at 1 or more, provided negatives were zeroed
    // beforehand. Black gives 0, and the 0.0001 added below lifts it to about 0.002 after the
    // power.
    InRuns logs(image.PixelCount(), Log(), [image](size_t i) { return image.Load(i).MeanBgr() + 1; });
    for (size_t i = 0; i < image.PixelCount(); ++i) lightness.values[i] = float(logs(i) + 0.0001);
    ApplyToFloats(lightness.values, Power{0.6666f});
    return lightness;
}

// Maps each target index back by truncation, both to shrink and to enlarge. Going from 50 columns
// to 101, the step is about 0.495, so column 100 reads 49.5 and takes source column 49. The clamp
// keeps a product that rounds up from reading past the last row or column.
Plane ResizeNearest(const Plane& source, int32_t cols, int32_t rows) {
    const float stepX = float(source.cols) / float(cols);
    const float stepY = float(source.rows) / float(rows);
    Plane target(cols, rows);
    for (int32_t y = 0; y < rows; ++y) {
        const float* row = &source.values[std::min(int32_t(float(y) * stepY), source.rows - 1) * source.cols];
        for (int32_t x = 0; x < cols; ++x) {
            target.values[y * cols + x] = row[std::min(int32_t(float(x) * stepX), source.cols - 1)];
        }
    }
    return target;
}

std::optional<PercentileRange> FindPercentileRange(const Array2D& solution, float low, float high) {
    return FindPercentiles(Elements(solution), low, high, Zeros::kSkip);
}

// The lightness with its gradients compressed, running from about 0 to 1. Where there is no range to stretch (a
// side under 32, a flat image), the lightness as it came.
Plane CompressGradients(const Plane& lightness, float largest, float alphaFactor, float beta, float iterationControl) {
    Array2DPtr logs = MakeArray2D(lightness.cols, lightness.rows);
    // Puts the peak at 100: with a largest of 0.8 the factor is 125, and a lightness below 0.01 is
    // raised to 0.01, which becomes 1.25. The floor stops near-black pixels from making huge
    // gradients in the logarithm.
    const float toPercent = 100 / largest;
    StoreFloats(Elements(*logs), Log(),
                [&](size_t i) { return toPercent * std::max(lightness.values[i], 0.01f) + 0.0001; });

    const Attenuation attenuation = {SmoothBinomial, SmoothBinomial, alphaFactor, beta};
    // The percentiles skip exact zeros, so the far part of a flat ground has to stay at 0.
    const Array2DPtr solution =
        ReintegrateAttenuated(std::move(logs), attenuation, 1, iterationControl, LevelMeans::kKeep);

    Plane output(lightness.cols, lightness.rows);
    if (const auto range = FindPercentileRange(*solution, 0.005f, 0.999f)) {
        std::ranges::transform(Elements(*solution), output.values.begin(), [&](float u) { return range->Stretch(u); });
    } else {
        std::ranges::copy(lightness.values, output.values.begin());
    }
    return output;
}

Plane Compress(const Plane& lightness, const ToneParams& params) {
    // Taken at full size, because nearest sampling may skip the brightest pixel and the half-size
    // plane would then be scaled differently.
    const float largest = std::ranges::max(lightness.values);
    // An adaptation of 0 gives a beta of 1, which leaves gradients alone; 0.8 gives 0.72 and 1
    // gives 0.65, so a higher setting compresses more.
    const float beta = (1 - params.adaptation) * 0.35f + 0.65f;
    const float iterationControl = float(params.radius * 0.45 + 0.2f);
    if (!WorksAtHalfSize(lightness.cols, lightness.rows)) {
        return CompressGradients(lightness, largest, kAlphaFactor, beta, iterationControl);
    }

    const int32_t cols = lightness.cols / 2;
    const int32_t rows = lightness.rows / 2;
    const Plane half = CompressGradients(ResizeNearest(lightness, cols, rows), largest, kAlphaFactor, beta,
                                         ScaleIterationControl(iterationControl, cols, rows));
    // Enlarging by nearest sample leaves blocks of equal values, and the blur of radius 1 softens
    // their edges.
    Plane full = ResizeNearest(half, lightness.cols, lightness.rows);
    BoxBlurPlane(full.cols, full.rows, 1, full.values.data());
    return full;
}

// The pixel's own channel ratios at a new mean. Black has no ratios, and stays black.
Rgb AtLightness(const Rgb& colour, float lightness) {
    const double mean = colour.MeanBgr();
    return mean == 0 ? colour : colour.Map([&](double c) { return 1 / mean * c * lightness; });
}

struct Relit {
    Rgb colour;
    double compressedLightness;

    Rgb Blend(float strength) const {
        const double mean = colour.MeanBgr();
        // With a mean of 0.4, a compressed lightness of 0.8 and a strength of 0.5, the ratio is 2
        // and each channel is multiplied by 1.5. A black pixel divides by 1 instead of 0 and stays
        // black.
        const float ratio = float(compressedLightness / (mean == 0 ? 1 : mean));
        return colour.Map([&](double c) { return float(ratio * c) * strength + (1 - strength) * c; });
    }
};

}  // namespace

template <class Sample>
void MapTones(InterleavedRgb<Sample> image, const ToneParams& params) {
    ApplyGamma(image, params.gamma);
    ZeroNegatives(image);

    const float strength = params.strength;
    const Plane lightness = MeasureLightness(image);
    // At zero strength the costly solve is skipped. The 0 that relight then supplies does no harm,
    // as Blend gives it no weight.
    const std::optional<Plane> compressed = strength > 0 ? std::optional(Compress(lightness, params)) : std::nullopt;

    // The shift by 1 and the halving cancel at a luminosity of 0: the factor for 1 is 2, and half
    // of that is 1. A luminosity of -1 gives 0.5.
    const double luminosity = ComputeLuminosityFactor(params.luminosity + 1) * 0.5;
    const double highlightGain = params.highlights + 1;
    const Adjustments adjust(params);
    // The highlights step is the framework's, but for its rounding.
    const auto split = [=](double c) { return c >= 0.5 ? (c - 0.5) * highlightGain + 0.5 : adjust.Split(c); };

    const auto relight = [&](size_t i) {
        return Relit{AtLightness(image.Load(i), lightness.values[i]), compressed ? compressed->values[i] : 0};
    };
    RewritePixels(image, relight, [=](const Relit& pixel) {
        return adjust.Shape(pixel.Blend(strength).Map([=](double c) { return c * luminosity; })).Map(split);
    });
}

// The template's body is visible only here, so a caller can link to just these sample types.
template void MapTones(InterleavedRgb<uint8_t>, const ToneParams&);
template void MapTones(InterleavedRgb<uint16_t>, const ToneParams&);
template void MapTones(InterleavedRgb<float>, const ToneParams&);

}  // namespace tonvale::vendrel
