/*
 * Raises samples to the power 1 / gamma, integers through a tabulated function and floats
 * directly. The three entry points share one template, and the float one adds a second pass that
 * replaces what is not finite.
 */
#include "framework/gamma.h"

#include <cmath>

namespace tonvale {
namespace {

template <class Sample>
void RaiseSamples(InterleavedRgb<Sample> image, float gamma) {
    gamma = Limit(gamma, 0.0f, 10.0f);
    if (gamma == 1) return;

    // Gamma 2 gives the exponent 0.5, so a normalised 0.25 becomes 0.5.
    const Power power = {1 / gamma};  // A float division; gamma 0 gives infinity, which pow takes well.
    const std::span<Sample> samples = image.Samples();
    if constexpr (kIsFloat<Sample>) {
        ApplyToFloats(samples, power);
    } else {
        const auto raise = Tabulate<Sample>([=](Sample sample) { return ToSample<Sample>(power(Normalise(sample))); });
        for (Sample& sample : samples) sample = raise(sample);
    }
}

void ReplaceNonFinite(std::span<float> samples) {
    // Nearly every image has none. Counting vectorises, where a search that stops early would not.
    int32_t badSamples = 0;
    for (const float sample : samples) badSamples += !std::isfinite(sample);
    if (badSamples == 0) return;

    float largest = 0;
    for (const float sample : samples) {
        if (std::isfinite(sample)) largest = std::max(largest, sample);
    }
    const float white = largest > 0 ? largest : 1;
    for (float& sample : samples) {
        // NaN fails the comparison, so it ends at 0 together with -infinity.
        if (!std::isfinite(sample)) sample = sample > 0 ? white : 0;
    }
}

}  // namespace

void ApplyGamma8(uint8_t* samples, int32_t width, int32_t height, float gamma) {
    RaiseSamples<uint8_t>({width, height, samples}, gamma);
}

void ApplyGamma16(uint16_t* samples, int32_t width, int32_t height, float gamma) {
    RaiseSamples<uint16_t>({width, height, samples}, gamma);
}

void ApplyGamma32(float* samples, int32_t width, int32_t height, float gamma) {
    const InterleavedRgb<float> image{width, height, samples};
    RaiseSamples(image, gamma);
    // This has to follow the power, which can itself overflow to infinity, and to stand outside
    // RaiseSamples, which returns early at gamma 1.
    ReplaceNonFinite(image.Samples());
}

}  // namespace tonvale
