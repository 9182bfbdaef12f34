/*
 * Computes a landscape from formulas, pixel by pixel. DrawScene asks ColourAt for each pixel's
 * centre; that picks the near bank, the land or the water, and water is a dimmed look back into
 * Land, which falls through to Sky above the ridges. The texture comes from Noise, built on an
 * integer hash with no stored state, so a given point always has the same colour.
 */
#include "host/scene.h"

#include <algorithm>
#include <cmath>

namespace tonvale::host {
namespace {

// The picture spans x from 0 to 1.5, and y from 0 at the top to 1.
constexpr double kShoreline = 0.62;

struct Colour {
    double r, g, b;

    Colour operator+(const Colour& other) const { return {r + other.r, g + other.g, b + other.b}; }
    Colour operator*(double factor) const { return {r * factor, g * factor, b * factor}; }
};

template <class Value>
Value Mix(const Value& from, const Value& to, double share) {
    return from * (1 - share) + to * share;
}

// Eases from 0 at `low` to 1 at `high`.
double Ramp(double low, double high, double value) {
    // The ends may be given in falling order, which reverses the slope: Ramp(0.04, 0.032, d) is 1
    // up to 0.032 and 0 from 0.04 on. They must differ.
    const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Unsigned arithmetic wraps by definition, so the bits are the same everywhere. Dividing by 2 to
// the 32nd gives 0 up to, but not including, 1.
double Hash(int32_t x, int32_t y) {
    uint32_t bits = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return (bits ^ bits >> 16) / 4294967296.0;
}

// Smooth noise from 0 to 1, with finer and fainter copies of itself on top. x and y are not negative.
double Noise(double x, double y, int octaves) {
    const auto column = int32_t(x);
    const auto row = int32_t(y);
    const auto across = [&](int32_t at) { return Mix(Hash(column, at), Hash(column + 1, at), Ramp(0, 1, x - column)); };
    const double value = Mix(across(row), across(row + 1), Ramp(0, 1, y - row));
    // The shares always add up to 1, so the result stays in range: three octaves weigh 0.55,
    // 0.2475 and 0.2025. octaves must be at least 1, or the recursion misses its end.
    return octaves == 1 ? value : Mix(value, Noise(2.1 * x + 7, 2.1 * y + 3, octaves - 1), 0.45);
}

Colour Sky(double x, double y) {
    const double fromSun = std::sqrt((x - 1.02) * (x - 1.02) + (y - 0.3) * (y - 0.3));
    const double halo = 1 / (1 + 40 * fromSun * fromSun);
    const Colour clear = Mix(Colour{0.1, 0.2, 0.42}, Colour{0.75, 0.45, 0.28}, Ramp(-0.1, 0.55, y));
    const Colour cloud = Mix(Colour{0.24, 0.2, 0.3}, Colour{0.8, 0.5, 0.35}, halo);
    const double cover = Ramp(0.48, 0.68, Noise(3 * x, 13 * y, 4));
    return Mix(clear, cloud, cover) + Colour{0.55, 0.42, 0.2} * halo +
           Colour{0.5, 0.6, 0.6} * Ramp(0.04, 0.032, fromSun);
}

// Three ridges, each nearer, lower and darker than the last.
Colour Land(double x, double y) {
    constexpr Colour kRidges[] = {{0.34, 0.26, 0.33}, {0.16, 0.15, 0.21}, {0.06, 0.09, 0.08}};
    // The nearest ridge is tried first, because it hides those behind it. y grows downwards, so
    // being past the crest means being on the ridge.
    for (int ridge = 2; ridge >= 0; --ridge) {
        const double crest = 0.22 + 0.125 * ridge + (0.3 - 0.06 * ridge) * Noise((2.6 + ridge) * x + 9 * ridge, 4, 5);
        if (y > crest) return kRidges[ridge] * (0.6 + 0.8 * Noise((16 + 20 * ridge) * x, (22 + 20 * ridge) * y, 3));
    }
    return Sky(x, y);
}

Colour ColourAt(double x, double y) {
    // The bank's edge drops to the right and leaves the picture before x reaches 1.08, where 0.7 +
    // 0.28 * x passes 1.
    if (y > 0.7 + 0.28 * x + 0.12 * Noise(7 * x, 1, 4)) {
        return Mix(Colour{0.015, 0.03, 0.02}, Colour{0.13, 0.11, 0.07}, Ramp(0.3, 0.7, Noise(30 * x, 45 * y, 3)));
    }
    if (y < kShoreline) return Land(x, y);

    const double ripple = Noise(14 * x, 130 * y, 2);
    // Mirrors y about the shoreline, somewhat stretched: 0.7 looks up 0.62 - 1.25 * 0.08 = 0.52,
    // give or take the ripple. The floor of 0 keeps to Noise's rule on negative input.
    const double reflected = std::max(kShoreline - 1.25 * (y - kShoreline) + 0.03 * (ripple - 0.5), 0.0);
    return Land(x + 0.02 * ripple, reflected) * 0.55 + Colour{0.01, 0.03, 0.05};
}

}  // namespace

Document DrawScene(int32_t width, int32_t height, int32_t depth) {
    Document scene(width, height, 32);
    auto sample = scene.samples.begin();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const Colour colour = ColourAt(1.5 * (x + 0.5) / width, (y + 0.5) / height);
            for (const double channel : {colour.r, colour.g, colour.b}) *sample++ = float(channel);
        }
    }
    return ConvertDepth(std::move(scene), depth);
}

}  // namespace tonvale::host
