// The glow's three image filters, in place, for 8- and 16-bit samples.
#pragma once

#include <array>

#include "framework/samples.h"

namespace tonvale::sorvaly {

// sum / taps, rounded down, without an integer division. The half keeps whole quotients clear of rounding error.
inline int32_t MeanOfTaps(int32_t sum, double reciprocalOfTaps) { return int32_t((sum + 0.5) * reciprocalOfTaps); }

// Blurs neighbouring lanes of samples, one for each of `sums`, along a line of `length` elements that lie `stride`
// apart. The sums are integers, so a running sum is exact and the radius costs nothing. Taps beyond an end repeat it.
template <class Sample, class Sums>
void BlurLine(Sample* line, int32_t length, size_t stride, int32_t radius, Sums sums, Sample* copy) {
    const size_t lanes = sums.size();
    for (int32_t i = 0; i < length; ++i) std::copy_n(line + i * stride, lanes, copy + i * lanes);
    const auto element = [&](int32_t i) { return copy + std::clamp(i, 0, length - 1) * lanes; };

    for (size_t lane = 0; lane < lanes; ++lane) sums[lane] = (radius + 1) * copy[lane];
    for (int32_t i = 1; i <= radius; ++i) {
        const Sample* entering = element(i);
        for (size_t lane = 0; lane < lanes; ++lane) sums[lane] += entering[lane];
    }

    const double reciprocal = 1.0 / (2 * radius + 1);
    for (int32_t i = 0; i < length; ++i) {
        const Sample* entering = element(i + radius + 1);
        const Sample* leaving = element(i - radius);
        Sample* out = line + i * stride;
        for (size_t lane = 0; lane < lanes; ++lane) {
            out[lane] = Sample(MeanOfTaps(sums[lane], reciprocal));
            sums[lane] += entering[lane] - leaving[lane];
        }
    }
}

// Down the columns, a strip at a time, then along the rows. The radii are not negative.
template <class Sample>
void BoxBlurRgb(InterleavedRgb<Sample> image, int32_t radiusX, int32_t radiusY) {
    if (image.PixelCount() == 0) return;
    constexpr int32_t kStrip = 256;
    const int32_t rowLength = 3 * image.width;
    const HeapArray<Sample> copy(std::max<uint64_t>(rowLength, Area(std::min(kStrip, rowLength), image.height)));

    int32_t columnSums[kStrip];
    for (int32_t first = 0; first < rowLength; first += kStrip) {
        const std::span sums(columnSums, std::min(kStrip, rowLength - first));
        BlurLine(image.samples + first, image.height, rowLength, radiusY, sums, copy.data());
    }
    for (int32_t y = 0; y < image.height; ++y) {
        BlurLine(image.Pixel(0, y), image.width, 3, radiusX, std::array<int32_t, 3>(), copy.data());
    }
}

// From `a` at weight 0 to `b` at 255. In between, 8 bits divide by 256 and so come out a shade dark.
template <class Sample>
constexpr Sample MixChannel(Sample a, Sample b, int32_t weight) {
    if (weight == 0) return a;
    if (weight == 255) return b;
    return Sample((b * weight + a * (255 - weight)) / (sizeof(Sample) == 1 ? 256 : 255));
}

// Not a turn of the colour wheel, but a walk through channel exchanges, one to every 50 degrees, which is back at
// the start at 350. Any hue beyond changes nothing.
template <class Sample>
void RotateHue(InterleavedRgb<Sample> image, int32_t degrees) {
    if (degrees < 0 || degrees > 350) return;

    enum { R, G, B };
    constexpr int32_t kStops[8][3] = {{R, G, B}, {R, B, B}, {R, B, R}, {B, B, R},
                                      {B, R, R}, {B, R, B}, {R, R, B}, {R, G, B}};
    const int32_t sector = std::min(degrees / 50, 6);
    const int32_t weight = int32_t((degrees - 50 * sector) * (sector < 5 ? 5.12 : 5.11));
    const int32_t* from = kStops[sector];
    const int32_t* to = kStops[sector + 1];

    for (size_t i = 0; i < image.PixelCount(); ++i) {
        Sample* pixel = image.Pixel(i);
        const Sample old[3] = {pixel[R], pixel[G], pixel[B]};
        for (int32_t c = 0; c < 3; ++c) {
            pixel[c] = from[c] == to[c] ? old[from[c]] : MixChannel(old[from[c]], old[to[c]], weight);
        }
    }
}

// Pushes each interior sample away from its upper-left neighbour.
template <class Sample>
void SharpenDiagonal(InterleavedRgb<Sample> image, double strength) {
    // Bottom to top, so that the row above is still unsharpened and no copy is needed.
    for (int32_t y = image.height - 2; y >= 1; --y) {
        Sample* row = image.Pixel(1, y);
        const Sample* neighbours = image.Pixel(0, y - 1);
        for (int32_t i = 0; i < 3 * (image.width - 2); ++i) {
            const double sharpened = (row[i] - neighbours[i]) * strength + row[i];
            row[i] = Sample(TruncateClamp(sharpened, 0, SampleTraits<Sample>::kWhite));
        }
    }
}

}  // namespace tonvale::sorvaly
