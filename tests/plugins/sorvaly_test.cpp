/*
 * Tests the steps of the Sorvaly glow one by one, then their blending by AddGlow. The filters work
 * in place on an InterleavedRgb that points into a vector owned by the test, so each test fills a
 * vector, wraps it with ImageOf and reads the same vector afterwards. The expected figures pin
 * rounding and clamping at 8 and 16 bits, where white is 255 and 32768.
 */
#include <doctest/doctest.h>

#include <random>

#include "plugins/Sorvaly/filters.h"
#include "plugins/Sorvaly/operator.h"

namespace tonvale::sorvaly {
namespace {

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

// Wraps the samples without copying them, so the vector must outlive the image and keep its size.
// The width follows from the height: 48 samples in 4 rows give 48 / 3 / 4 = 4 pixels.
template <class Sample>
InterleavedRgb<Sample> ImageOf(std::vector<Sample>& samples, int32_t height = 1) {
    return {int32_t(samples.size()) / 3 / height, height, samples.data()};
}

TEST_CASE_TEMPLATE("the running blur equals a plain sum of taps", Sample, uint8_t, uint16_t) {
    std::minstd_rand random;
    // The sizes include radii wider than the picture, down to a single pixel, where the taps fall
    // mostly on repeated edges.
    for (const auto& [width, height, radiusX, radiusY] :
         {std::tuple{1, 1, 3, 0}, {100, 9, 0, 2}, {100, 9, 24, 1}, {7, 30, 256, 256}}) {
        std::vector<Sample> samples(3 * width * height);
        // About half the samples are exactly white and the others at most 255 below, which keeps
        // 16-bit sums near their largest.
        for (Sample& sample : samples) sample = Sample(SampleTraits<Sample>::kWhite - random() % 2 * (random() % 256));

        std::vector<Sample> expected = samples;
        // Columns come first, then rows. Each pass drops fractions, so the other order could give
        // different levels.
        for (const auto& [radius, stride, length] : {std::tuple{radiusY, 3 * width, height}, {radiusX, 3, width}}) {
            const std::vector<Sample> in = expected;
            for (int32_t i = 0; i < int32_t(in.size()); ++i) {
                // The position along the axis being blurred. With rows of 100 pixels the stride is
                // 300, and sample 650 is in row 2.
                const int32_t at = i / stride % length;
                int32_t sum = 0;
                for (int32_t k = -radius; k <= radius; ++k) {
                    // Taps beyond an edge repeat the edge sample; a step is a whole number of
                    // pixels or rows, so the sum stays in one channel.
                    sum += in[i + (std::clamp(at + k, 0, length - 1) - at) * stride];
                }
                expected[i] = Sample(sum / (2 * radius + 1));
            }
        }
        BoxBlurRgb(ImageOf(samples, height), radiusX, radiusY);
        CHECK(samples == expected);
    }
}

TEST_CASE("the hue walks through its sectors") {
    // The largest channel stays 200 and the smallest 20 throughout; the turn changes which
    // channels hold them and where the middle one lies. At 350 the colour is back at its start,
    // and 351 gives the same.
    const std::pair<int32_t, Bytes> cases[] = {
        {0, {200, 100, 20}},   {25, {200, 59, 20}},   {50, {200, 20, 20}},   {75, {200, 20, 109}},
        {125, {109, 20, 200}}, {175, {20, 109, 200}}, {225, {20, 200, 109}}, {275, {109, 200, 20}},
        {325, {200, 149, 20}}, {350, {200, 100, 20}}, {351, {200, 100, 20}},
    };
    for (const auto& [degrees, expected] : cases) {
        Bytes pixel = {200, 100, 20};
        RotateHue(ImageOf(pixel), degrees);
        CHECK(pixel == expected);
    }
    // Mixing a value with itself may lose a level: 255 comes out as 254 at 8 bits, while 32767 is
    // kept at 16.
    CHECK(MixChannel<uint8_t>(255, 255, 128) == 254);
    CHECK(MixChannel<uint16_t>(32767, 32767, 128) == 32767);
}

TEST_CASE("sharpening works on the interior, against unsharpened neighbours") {
    Words samples(3 * 4 * 4, 32768);
    const InterleavedRgb<uint16_t> image = ImageOf(samples, 4);
    image.Pixel(0, 0)[0] = 101;
    image.Pixel(1, 1)[0] = 100;
    image.Pixel(2, 2)[0] = 200;
    image.Pixel(2, 1)[0] = 10;
    SharpenDiagonal(image, 0.5);
    // The neighbour is the one at (x - 1, y - 1): 100 + 0.5 * (100 - 101) = 99.5, cut to 99.
    // Likewise 200 + 0.5 * (200 - 100) = 250.
    CHECK(image.Pixel(1, 1)[0] == 99);
    CHECK(image.Pixel(2, 2)[0] == 250);
    // 10 lies far below its neighbour's 32768, so the result is negative and stops at 0.
    CHECK(image.Pixel(2, 1)[0] == 0);
    // A sharpened sample stops at 32767, while the border pixel at (3, 3) isn't touched and keeps
    // 32768.
    CHECK(image.Pixel(1, 2)[0] == 32767);
    CHECK(image.Pixel(3, 3)[0] == 32768);
}

// Without a blur, brightness alone sets the glow: -1 makes it black, 0 the base itself, 1 white.
template <class Sample>
std::vector<Sample> Blended(std::vector<Sample> samples, float mode, float brightness, float opacity) {
    AddGlow(ImageOf(samples), {brightness, 0, 0, 1, opacity, 0, 0, 0, mode});
    return samples;
}

// Several of the 16-bit figures are a level lower or higher than exact arithmetic would give: they pin the precisions.
TEST_CASE("each blend mode at both depths") {
    const Bytes bytes = {127, 128, 255};
    const Words words = {16382, 16383, 32768};
    // At opacity 1 and brightness 0 the base meets itself: multiply gives 127 * 127 / 255, about
    // 63, and screen 255 - 128 * 128 / 255, about 191. The mode 2.5 in the last row leaves the
    // picture unchanged even with a white glow.
    const struct {
        float mode, brightness, opacity;
        Bytes bytes;
        Words words;
    } cases[] = {
        {kScreen, 0, 1, {191, 192, 255}, {24574, 24574, 32766}},
        {kScreen, -1, 0.5f, {127, 128, 255}, {16382, 16383, 32767}},
        {kMultiply, 0, 1, {63, 64, 255}, {8190, 8191, 32767}},
        {kMultiply, -1, 0.25f, {95, 96, 191}, {12286, 12287, 24576}},
        {kOverlay, 1, 1, {253, 255, 255}, {32764, 32767, 32766}},
        {kOverlay, -1, 1, {0, 1, 255}, {0, 0, 32768}},  // The last would be 32770.
        {kAdditive, 1, 0.5f, {191, 191, 255}, {24574, 24575, 32766}},
        {kSubtractive, 1, 0.5f, {0, 0, 127}, {0, 0, 16384}},
        {2.5f, 1, 1, bytes, words},
    };
    for (const auto& test : cases) {
        CAPTURE(test.mode);
        CAPTURE(test.brightness);
        CHECK(Blended(bytes, test.mode, test.brightness, test.opacity) == test.bytes);
        CHECK(Blended(words, test.mode, test.brightness, test.opacity) == test.words);
    }
}

TEST_CASE("the glow's saturation and contrast") {
    // At opacity 1 the additive mode keeps nothing of the base, so the samples returned are the
    // glow itself.
    const auto glowOf = [](auto samples, float contrast, float saturation) {
        AddGlow(ImageOf(samples), {0, contrast, 0, saturation, 1, 0, 0, 0, kAdditive});
        return samples;
    };
    CHECK(glowOf(Bytes{30, 60, 120}, 0, 0) == Bytes{70, 70, 70});
    // The mean of 30, 60 and 120 is 70, and saturation 2 doubles the distances from it: -10, 50
    // and 170, with the first stopped at 0.
    CHECK(glowOf(Bytes{30, 60, 120}, 0, 2) == Bytes{0, 50, 170});
    CHECK(glowOf(Bytes{30, 60, 120}, -1, 1) == Bytes{128, 128, 128});
    CHECK(glowOf(Words{30, 60, 120}, -1, 1) == Words{16383, 16383, 16383});
}

}  // namespace
}  // namespace tonvale::sorvaly
