// Gravolin and Vendrel.
#include <doctest/doctest.h>

#include <set>

#include "framework/tone_params.h"
#include "host/scene.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

// Refers to the parameters of the current run, so it belongs inside an edit callback passed to
// Render.
ToneParams& Tone() { return CurrentParams<ToneParams>(); }

void NoStrength() { Tone().strength = 0; }

TEST_CASE("at strength 0, only the plain adjustments are left") {
    const auto neutralVendrel = [] { Tone() = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1}; };
    CHECK(Render(kVendrel, RowOf(8, Greys({128, 255, 1, 0})), neutralVendrel).samples == Greys({140, 200, 6, 0}));

    const auto liftedGravolin = [] { Tone() = {1, 1, 0, 0, 0, 0, 0, 0, 0.25f, 1}; };
    CHECK(Render(kGravolin, RowOf(32, Greys({0.125f, 1.25f, 0, -1})), liftedGravolin).samples ==
          Greys({0.375f, 1.6f, 0, 0}));
}

TEST_CASE("with no range to stretch, the picture is that of strength 0") {
    for (const Filter& filter : {kGravolin, kVendrel}) {
        // Besides the flat picture, scenes of 31 rows and of a single row must come out as at
        // strength 0. One level of difference is allowed for rounding.
        for (const Document& in : {Flat(64, 64, 16, 9000), host::DrawScene(90, 31, 16), host::DrawScene(2100, 1, 16)}) {
            CAPTURE(filter.name);
            CHECK(LargestDifference(Render(filter, in).samples, Render(filter, in, NoStrength).samples) <= 1);
        }
    }
}

TEST_CASE("Vendrel's cuts leave out the far part of a flat strip") {
    Document strip = Flat(1900, 60, 8, 128);
    // Darkens a block of 4 by 4 pixels: 3 * 4 interleaved samples from x = 100, in rows 28 to 31.
    for (int32_t y = 28; y < 32; ++y) std::fill_n(&strip.At(100, y, 0), 3 * 4, 20);
    const Document out = Render(kVendrel, strip);
    // All three places held 128 before. They lie left of the block, right of it and at the strip's
    // far end, and each must get its own level.
    CHECK(LargestDifference({out.At(90, 30, 0), out.At(130, 30, 0), out.At(1899, 30, 0)}, {152, 100, 78}) <= 1);
}

TEST_CASE("negative samples count as black") {
    Document black = host::DrawScene(48, 40, 32);
    Document negative = black;
    // The two pictures differ in this one sample, and the results must be equal exactly, not
    // within a tolerance.
    black.At(9, 9, 1) = 0;
    negative.At(9, 9, 1) = -5;
    for (const Filter& filter : {kGravolin, kVendrel}) CHECK(Render(filter, negative) == Render(filter, black));
}

TEST_CASE("Gravolin comes back in blocks once width plus height passes 2046") {
    const auto inBlocks = [](int32_t width) {
        const Document out = Render(kGravolin, host::DrawScene(width, 6, 16));
        // At an odd width the last column starts a block of its own, and the loop below would
        // compare it with itself in row 0. This line also requires it to equal its left neighbour.
        bool same = out.At(width - 1, 1, 0) == out.At(width - 2, 1, 0);
        // Clearing the lowest bit gives the block's left column: x = 7 is compared with x = 6, one
        // row up.
        for (int32_t x = 0; x < width; ++x) same &= out.At(x, 1, 0) == out.At(x & ~1, 0, 0);
        return same;
    };
    // 2040 + 6 = 2046 is still within the limit; 2041 + 6 = 2047 is past it.
    CHECK_FALSE(inBlocks(2040));
    CHECK(inBlocks(2041));
}

TEST_CASE("Gravolin does not posterise at its strongest compression") {
    Document grey = host::DrawScene(520, 512, 32);
    // i / 3 * 3 is the pixel's first sample, so 7 and 8 copy from 6. Working in place is fine
    // because that sample keeps its value.
    for (size_t i = 0; i < grey.samples.size(); ++i) grey.samples[i] = grey.samples[i / 3 * 3];
    const Document out =
        host::ConvertDepth(Render(kGravolin, grey, [] { Tone().radius = 1, Tone().adaptation = 0; }), 16);
    // Counts distinct levels after the conversion to 16 bits, so differences finer than one level
    // don't add to the number.
    CHECK(std::set(out.samples.begin(), out.samples.end()).size() > 15000);
}

}  // namespace
}  // namespace tonvale::test
