// The image that operators work on, and the way between its samples and doubles where 1.0 is white.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>

#include "platform/memory.h"
#include "platform/numeric.h"
#include "platform/run_maths.h"

namespace tonvale {

template <class Sample>
struct SampleTraits;

template <>
struct SampleTraits<uint8_t> {
    static constexpr int32_t kWhite = 255;
    static constexpr uint8_t kLargest = 255;
};

template <>
struct SampleTraits<uint16_t> {
    static constexpr int32_t kWhite = 32767;
    static constexpr uint16_t kLargest = 32768;  // The host's white is one above ours.
};

template <>
struct SampleTraits<float> {
    static constexpr int32_t kWhite = 1;
};

template <class Sample>
constexpr bool kIsFloat = std::is_same_v<Sample, float>;

template <class Sample>
constexpr double Normalise(Sample sample) {
    return sample * (1.0 / SampleTraits<Sample>::kWhite);
}

// The output rule, scaling in the precision of `value`. NaN gives 0 at every depth, and a float stays finite.
template <class Sample, class Real>
constexpr Sample ToSample(Real value) {
    if constexpr (kIsFloat<Sample>) {
        return value == value ? float(Limit<Real>(value, -FLT_MAX, FLT_MAX)) : 0.0f;
    } else {
        constexpr int32_t kWhite = SampleTraits<Sample>::kWhite;
        return Sample(RoundClamp(value * Real(kWhite), kWhite));
    }
}

// Means multiply by this; dividing by 3 would round differently.
constexpr double kOneThird = 1.0 / 3;

struct Rgb {
    double r, g, b;

    template <class Function>
    Rgb Map(Function function) const {
        return {function(r), function(g), function(b)};
    }

    // The order of a sum decides its last bit, and each operator has its own.
    double MeanRgb() const { return (r + g + b) * kOneThird; }
    double MeanRbg() const { return (r + b + g) * kOneThird; }
    double MeanBgr() const { return (b + g + r) * kOneThird; }
};

// ITU-R BT.709, rounded.
constexpr Rgb kLuminanceWeights = {0.2125, 0.7154, 0.0721};

constexpr double Luminance(double r, double g, double b) {
    return kLuminanceWeights.r * r + kLuminanceWeights.g * g + kLuminanceWeights.b * b;
}

// A view of pixels R, G, B, row after row with no gaps.
template <class Sample>
struct InterleavedRgb {
    int32_t width;
    int32_t height;
    Sample* samples;

    size_t PixelCount() const { return size_t(Area(width, height)); }
    std::span<Sample> Samples() const { return {samples, 3 * PixelCount()}; }
    Sample* Pixel(size_t index) const { return samples + 3 * index; }
    Sample* Pixel(int32_t x, int32_t y) const { return Pixel(size_t(y) * width + x); }

    template <class Function>
    Rgb Load(size_t index, const Function& toDouble) const {
        const Sample* pixel = Pixel(index);
        return {toDouble(pixel[0]), toDouble(pixel[1]), toDouble(pixel[2])};
    }

    Rgb Load(size_t index) const { return Load(index, Normalise<Sample>); }
};

// Replaces each pixel by finish(prepare(index)), through the output rule. It works in short runs, a stage at a time,
// so that `finish` and the rounding are vectorised across pixels, whatever lookups or powers `prepare` needs.
// A `lastCurve` is handed each run's channels, to change them before the output rule.
template <class Sample, class Prepare, class Finish, class Curve = std::identity>
void RewritePixels(InterleavedRgb<Sample> image, Prepare prepare, Finish finish, Curve lastCurve = {}) {
    constexpr size_t kRun = 128;
    decltype(prepare(0)) prepared[kRun];
    double results[3 * kRun];
    for (size_t first = 0; first < image.PixelCount(); first += kRun) {
        const size_t count = std::min(kRun, image.PixelCount() - first);
        for (size_t i = 0; i < count; ++i) prepared[i] = prepare(first + i);
        for (size_t i = 0; i < count; ++i) {
            const Rgb colour = finish(prepared[i]);
            results[3 * i] = colour.r;
            results[3 * i + 1] = colour.g;
            results[3 * i + 2] = colour.b;
        }
        std::invoke(lastCurve, std::span(results, 3 * count));
        std::transform(results, results + 3 * count, image.Pixel(first), [](double y) { return ToSample<Sample>(y); });
    }
}

// A costly function of one sample, made cheap: integer samples are few enough to look it up in a table.
template <class Sample, class Function>
auto Tabulate(Function function) {
    if constexpr (kIsFloat<Sample>) {
        return function;
    } else {
        HeapArray<decltype(function(Sample{}))> table(SampleTraits<Sample>::kLargest + 1);
        for (size_t i = 0; i < table.size(); ++i) table[i] = function(Sample(i));
        return [table = std::move(table)](Sample sample) {
            return table[std::min(sample, SampleTraits<Sample>::kLargest)];
        };
    }
}

// Gives, for one pixel after another, after(function(before(sample))) of its samples, where `function` is one of
// run_maths.h. Integer samples are looked up, and floats worked out in runs.
template <class Sample, class Before, class Function, class After>
auto SampleCurve(InterleavedRgb<Sample> image, Before before, Function function, After after) {
    if constexpr (kIsFloat<Sample>) {
        const auto sweep = [=](std::span<double> values) {
            function(values);
            for (double& value : values) value = after(value);
        };
        return InRuns(image.PixelCount(), sweep, [=](size_t pixel) { return image.Load(pixel, before); });
    } else {
        auto table = Tabulate<Sample>([=](Sample sample) { return after(function(before(sample))); });
        return [image, table = std::move(table)](size_t pixel) { return image.Load(pixel, table); };
    }
}

// Real HDR photographs have negative samples, which have no logarithm or power.
template <class Sample>
void ZeroNegatives(InterleavedRgb<Sample> image) {
    if constexpr (kIsFloat<Sample>) {
        for (float& sample : image.Samples()) sample = sample > 0 ? sample : 0;
    }
}

}  // namespace tonvale
