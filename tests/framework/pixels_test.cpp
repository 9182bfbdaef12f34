// The arithmetic that operators share: the output rule, gamma, the finishing stage and the local average.
#include <doctest/doctest.h>

#include <random>

#include "framework/adjustments.h"
#include "framework/box_blur.h"
#include "framework/gamma.h"
#include "framework/local_average.h"
#include "framework/tone_params.h"
#include "tests/support/pictures.h"

namespace tonvale::test {
namespace {

// Full scale is 255 for bytes but 32767 for 16-bit samples, so a stored 32768 is slightly above 1.
static_assert(Normalise<uint8_t>(1) == 0.00392156862745098 && Normalise<uint16_t>(1) == 3.051850947599719e-05);
static_assert(kOneThird == 0.3333333333333333);

TEST_CASE("the output rule rounds ties to even, and stores nothing that is not finite") {
    // 254.5 and 253.5 both go to 254, the even neighbour. Values outside the range, however large,
    // are clamped to its ends.
    for (const auto& [level, expected] :
         {std::pair{254.5, 254}, {253.5, 254}, {0.5, 0}, {254.51, 255}, {1e300, 255}, {-3, 0}}) {
        CHECK(RoundClamp(level, 255) == expected);
    }
    CHECK(ToSample<uint16_t>(Normalise<uint16_t>(32768)) == 32767);
    CHECK(ToSample<uint8_t>(double{kNaN}) == 0);
    // Floats keep values above 1 and below 0. Only what cannot be stored as a finite float
    // changes: NaN becomes 0, and overflow in either direction becomes the largest float of that
    // sign.
    for (const auto& [value, expected] :
         {std::pair{3.7, 3.7f}, {-0.2, -0.2f}, {kNaN, 0.0f}, {1e300, FLT_MAX}, {-kInfinity, -FLT_MAX}}) {
        CHECK(ToSample<float>(value) == expected);
    }
}

// Treats the samples as one row of pixels, so their number must be a multiple of 3. The vector is
// taken by value, which leaves the caller's copy as it was for the next check.
template <class Sample>
std::vector<Sample> Corrected(float gamma, std::vector<Sample> samples) {
    ApplyGamma<Sample>({int32_t(samples.size() / 3), 1, samples.data()}, gamma);
    return samples;
}

TEST_CASE("gamma on integer samples") {
    using Bytes = std::vector<uint8_t>;
    using Words = std::vector<uint16_t>;
    const Bytes bytes = {0, 1, 64, 128, 254, 255};
    // The exponent is 1 / gamma: at gamma 2, the byte 1 becomes 255 × √(1 / 255), about 16.
    CHECK(Corrected(2, bytes) == Bytes{0, 16, 128, 181, 254, 255});
    CHECK(Corrected(0.5f, bytes) == Bytes{0, 0, 16, 64, 253, 255});
    // A gamma below zero acts like a tiny positive one, where only full white survives. At the
    // other end, 25 gives the same bytes as 10.
    CHECK(Corrected(-1, bytes) == Bytes{0, 0, 0, 0, 0, 255});
    CHECK(Corrected(25, bytes) == Corrected(10, bytes));

    const Words words = {0, 1, 16384, 32766, 32768, 65535};
    CHECK(Corrected(2, words) == Words{0, 181, 23170, 32766, 32767, 32767});
    // At a gamma of 1 even samples above full scale keep their value, while a gamma of 2 brings
    // them down to 32767.
    CHECK(Corrected(1, words) == words);
}

TEST_CASE("gamma leaves only finite floats") {
    // Infinity takes the largest finite result in the picture, here √9 = 3. Negatives become 0.
    CHECK(Corrected(2, Samples{4, 0.25f, -1, kNaN, kInfinity, 9}) == Samples{2, 0.5f, 0, 0, 3, 3});
    // A gamma of 1 still replaces what is not finite, but keeps the -1. Where no sample is above
    // 0, as in the next check, infinity becomes 1.
    CHECK(Corrected(1, Samples{4, -1, kNaN, kInfinity, -kInfinity, 0}) == Samples{4, -1, 0, 4, 0, 0});
    CHECK(Corrected(1, Samples{-1, 0, kInfinity}) == Samples{-1, 0, 1});
    // A gamma of 0 drives 0.99 to 0 and leaves 1 alone. The 2 overflows and so takes the largest
    // finite result, 1.
    CHECK(Corrected(0, Samples{0.99f, 1, 2}) == Samples{0, 1, 1});
}

TEST_CASE("each step of the finishing stage") {
    const struct {
        float ToneParams::*setting;
        float value;
        Rgb expected;
    } cases[] = {
        {&ToneParams::saturation, 1, {0.25, 0.5, 0.75}}, {&ToneParams::saturation, 0, {0.5, 0.5, 0.5}},
        {&ToneParams::midtones, 0.25f, {0.5, 0.75, 1}},  {&ToneParams::contrast, 1, {0, 0.5, 1}},
        {&ToneParams::highlights, 1, {0.25, 0.5, 1}},    {&ToneParams::shadows, 1, {0.5, 0.5, 0.75}},
    };
    for (const auto& [setting, value, expected] : cases) {
        ToneParams params = {};
        // The neutral saturation is 1, not 0, so it is set before the setting under test, which
        // may be the saturation itself. Contrast then doubles the distance from 0.5, and
        // highlights and shadows each move only their own side of it.
        params.saturation = 1;
        params.*setting = value;
        const Rgb result = ApplyPixelAdjustments({0.25, 0.5, 0.75}, Adjustments(params));
        CHECK(std::tie(result.r, result.g, result.b) == std::tie(expected.r, expected.g, expected.b));
    }
    // Below 0 the factor falls half as fast as the setting, reaching 0.5 at -1. At 1 it is 2.
    for (const auto& [luminosity, factor] : {std::pair{-1.0f, 0.5}, {-0.5f, 0.75}, {0.0f, 1}, {1.0f, 2}}) {
        CHECK(ComputeLuminosityFactor(luminosity) == factor);
    }
}

// The size of values is computed from width and height, so those must stay declared before it. At
// repeats the edge for coordinates outside the plane, which is the border rule of the slow blur.
struct Plane {
    int32_t width, height;
    Samples values = Samples(width * height);

    float At(int32_t x, int32_t y) const {
        return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    }
};

template <class Function>
Plane Generate(int32_t width, int32_t height, Function function) {
    Plane plane{width, height};
    for (int32_t i = 0; i < width * height; ++i) plane.values[i] = function(i % width, i / width);
    return plane;
}

// The default seed gives the same noise on every run. Dividing by 77 makes fractions that floats
// cannot hold exactly, so a different order of additions can show in the result.
Plane Noise(int32_t width, int32_t height) {
    std::minstd_rand random;
    return Generate(width, height, [&](int32_t, int32_t) { return float(random() % 9973) / 77; });
}

Plane SlowBlur(Plane plane, int32_t radius) {
    // The vertical pass comes first. Float rounding makes the order matter, since the results are
    // compared for equality.
    for (const int32_t across : {0, 1}) {
        plane = Generate(plane.width, plane.height, [&](int32_t x, int32_t y) {
            float sum = 0;
            for (int32_t k = -radius; k <= radius; ++k) sum += plane.At(x + k * across, y + k * (1 - across));
            return sum / float(2 * radius + 1);
        });
    }
    return plane;
}

Plane Quarter(const Plane& plane) {
    return Generate(plane.width / 4, plane.height / 4, [&](int32_t x, int32_t y) { return plane.At(4 * x, 4 * y); });
}

// The clamp in At covers sizes that are not multiples of 4: a width of 50 has a quarter of 12, and
// column 49 asks for 12 but gets 11.
Plane Expand(const Plane& quarter, const Plane& like) {
    return Generate(like.width, like.height, [&](int32_t x, int32_t y) { return quarter.At(x / 4, y / 4); });
}

TEST_CASE("the box blur has the bits of a plain sum of taps") {
    for (const auto& [width, height, radius] :
         {std::tuple{1, 1, 3}, {1, 40, 2}, {37, 19, 0}, {37, 19, 5}, {16, 33, 60}}) {
        Plane plane = Noise(width, height);
        const Plane expected = SlowBlur(plane, radius);
        BoxBlurPlane(width, height, radius, plane.values.data());
        CHECK(plane.values == expected.values);
    }
}

TEST_CASE("the local average uses as many of its two reduced levels as the size allows") {
    const auto averaged = [](Plane plane) {
        ComputeLocalAverage(plane.width, plane.height, 0.05f, 2, plane.values.data());  // A reach of 18.
        return plane.values;
    };
    // A width of 3 has no quarter, so this is one plain blur. The 50 by 15 plane reduces once, to
    // 12 by 3, and the 150 by 87 one twice, to 37 by 21 and then 9 by 5.
    const Plane tiny = Noise(3, 50);
    CHECK(averaged(tiny) == SlowBlur(tiny, 9).values);

    const Plane thin = Noise(50, 15);
    CHECK(averaged(thin) == SlowBlur(Expand(SlowBlur(SlowBlur(Quarter(thin), 4), 9), thin), 9).values);

    const Plane full = Noise(150, 87);
    const Plane quarter = SlowBlur(Quarter(full), 4);
    const Plane nested = SlowBlur(Expand(SlowBlur(Quarter(quarter), 4), quarter), 9);
    CHECK(averaged(full) == SlowBlur(Expand(nested, full), 9).values);
}

}  // namespace
}  // namespace tonvale::test
