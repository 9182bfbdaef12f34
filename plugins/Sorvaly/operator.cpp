/*
 * Builds a recoloured copy of the image in a layer of its own, blurs it, turns its hue and blends
 * it back. AddGlow keeps the order: the layer is taken before the image is sharpened, so the glow
 * comes from the unsharpened picture and lands on the sharpened one. Blender holds the arithmetic
 * of one sample for each mode, and BlendGlow picks the rule that runs over all samples.
 */
#include "plugins/Sorvaly/operator.h"

#include "plugins/Sorvaly/filters.h"

namespace tonvale::sorvaly {
namespace {

// Not quite what one would guess, at 16 bits least of all and on purpose: they are part of the filter's look.
template <class Sample>
struct GlowTraits;

template <>
struct GlowTraits<uint8_t> {
    static constexpr int32_t kMiddle = 128;
    static constexpr int32_t kBlendWhite = 255;
};

template <>
struct GlowTraits<uint16_t> {
    static constexpr int32_t kMiddle = 16383;
    static constexpr int32_t kBlendWhite = 32766;
};

// Brightness, saturation and contrast, from the image into the glow layer.
template <class Sample>
void PrepareGlow(InterleavedRgb<Sample> image, InterleavedRgb<Sample> glow, const GlowParams& params) {
    constexpr int32_t kWhite = SampleTraits<Sample>::kWhite;
    // Works on raw values, not normalised ones. A brightness of 0.5 halves the distance to white,
    // and -0.5 halves the value.
    const auto brighten = Tabulate<Sample>([brightness = params.brightness](double c) {
        return brightness > 0 ? kWhite - (kWhite - c) * (1 - brightness) : c * (brightness + 1);
    });
    const float saturation = params.saturation;
    const float contrast = params.contrast;

    for (size_t i = 0; i < image.PixelCount(); ++i) {
        const Rgb colour = image.Load(i, brighten);
        // A saturation of 0 leaves just this grey, and 1 leaves just the colour.
        const float grey = (1 - saturation) * float(colour.MeanBgr());
        const auto finish = [&](double c) {
            c = saturation * c + grey;
            // Contrast stretches the distance from the middle. At 8 bits and a contrast of 0.5,
            // 200 becomes 236 and 100 becomes 86.
            return Sample(RoundClamp((c - GlowTraits<Sample>::kMiddle) * contrast + c, kWhite));
        };
        Sample* pixel = glow.Pixel(i);
        pixel[0] = finish(colour.r);
        pixel[1] = finish(colour.g);
        pixel[2] = finish(colour.b);
    }
}

// One glow sample onto one base sample. The mix of precisions decides the last level, so mind the types.
template <class Sample>
struct Blender {
    static constexpr int32_t kWhite = SampleTraits<Sample>::kWhite;
    static constexpr int32_t kMiddle = GlowTraits<Sample>::kMiddle;
    static constexpr int32_t kScale = GlowTraits<Sample>::kBlendWhite;

    // At 8 bits, a glow of 100 on a base of 200 gives 221.6, rounded to 222; an opacity of 0.5
    // then fades that to 211.
    Sample Screen(int32_t glow, int32_t base) const {
        return Fade(float(RoundClamp(InverseProduct(glow, base, 1.0 / kScale), kWhite)), float(base));
    }

    Sample Multiply(int32_t glow, int32_t base) const {
        return Fade(float(RoundClamp(Product(glow, base, 1.0 / kScale), kWhite)), float(base));
    }

    // Below the middle this multiplies, from there on it screens, both against the middle. The
    // blend is not rounded before the fade, unlike in Screen and Multiply. The casts of the base
    // differ because Fade needs both arguments in one type.
    Sample Overlay(int32_t glow, int32_t base) const {
        if (base < kMiddle) return Fade(Product(glow, base, 1.0 / kMiddle), double(base));
        return Fade(InverseProduct(glow, base, 1.0 / kMiddle), float(base));
    }

    // A weighted mean: a glow of 100 on a base of 200 gives 150 at an opacity of 0.5.
    Sample Additive(int32_t glow, int32_t base) const {
        return Sample(TruncateClamp(float(glow) * opacity + (1 - opacity) * double(base), 0, kScale));
    }

    Sample Subtractive(int32_t glow, int32_t base) const {
        // The maximum keeps a negative difference from wrapping round in the unsigned sample.
        return Sample(std::max(base - RoundClamp(float(glow) * opacity, kWhite), 0));
    }

    static double Product(int32_t glow, int32_t base, double factor) { return float(glow * base) * factor; }

    static float InverseProduct(int32_t glow, int32_t base, double factor) {
        return float(kScale - (kScale - glow) * (kScale - base) * factor);
    }

    // Overlay can pass the host's white.
    template <class Real>
    Sample Fade(Real blended, Real base) const {
        return Sample(TruncateClamp((blended - base) * opacity + base, 0, SampleTraits<Sample>::kLargest));
    }

    float opacity;
};

template <class Sample>
void BlendGlow(InterleavedRgb<Sample> image, InterleavedRgb<Sample> glow, const GlowParams& params) {
    const Blender<Sample> blend{params.opacity};
    const auto applyIn = [&](BlendMode mode, auto rule) {
        if (params.blendMode == float(mode)) {
            // The output is also the second input, which transform allows.
            std::ranges::transform(glow.Samples(), image.Samples(), image.samples, rule);
        }
    };
    applyIn(kScreen, [blend](Sample g, Sample b) { return blend.Screen(g, b); });
    applyIn(kMultiply, [blend](Sample g, Sample b) { return blend.Multiply(g, b); });
    applyIn(kOverlay, [blend](Sample g, Sample b) { return blend.Overlay(g, b); });
    applyIn(kAdditive, [blend](Sample g, Sample b) { return blend.Additive(g, b); });
    applyIn(kSubtractive, [blend](Sample g, Sample b) { return blend.Subtractive(g, b); });
}

}  // namespace

template <class Sample>
void AddGlow(InterleavedRgb<Sample> image, const GlowParams& params) {
    // The glow is a view into this array, so the array must live until the blend is done.
    // PrepareGlow writes every sample of it.
    const HeapArray<Sample> layer(3 * Area(image.width, image.height));
    const InterleavedRgb<Sample> glow{image.width, image.height, layer.data()};

    PrepareGlow(image, glow, params);
    // BoxBlurRgb needs radii that are not negative. The upper limit also keeps its sums small: 513
    // taps of 65535 come to about 34 million, well within 32 bits.
    BoxBlurRgb(glow, TruncateClamp(params.radiusX, 0, kLargestRadius),
               TruncateClamp(params.radiusY, 0, kLargestRadius));
    if (params.hue > 0) RotateHue(glow, TruncateClamp(params.hue, 0, 360));
    if (params.sharpness > 0) SharpenDiagonal(image, params.sharpness);
    BlendGlow(image, glow, params);
}

template void AddGlow(InterleavedRgb<uint8_t>, const GlowParams&);
template void AddGlow(InterleavedRgb<uint16_t>, const GlowParams&);

}  // namespace tonvale::sorvaly
