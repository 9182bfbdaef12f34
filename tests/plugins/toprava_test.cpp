/*
 * Runs Toprava on small rows of pixels for its arithmetic, and on larger pictures for its dealings
 * with the host. The filter first goes over the tiles to find the brightest pixel mean, then goes
 * over them again to scale the samples, so the recorded requests show both passes and their order.
 */
#include <doctest/doctest.h>

#include <cfloat>

#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

TEST_CASE("Toprava brings the brightest finite mean to white") {
    // In the first case the brightest mean is 60 and the factor 255 / 60 = 4.25, so 30 becomes
    // 127.5, rounded to 128, and 90 stops at 255. A pixel with an infinite channel doesn't count
    // towards the maximum, and with no mean above 0 the picture stays as it is.
    const struct {
        int32_t depth;
        Samples in, out;
    } cases[] = {
        {8, {30, 60, 90, 10, 20, 30}, {128, 255, 255, 42, 85, 128}},
        {8, {0, 0, 0}, {0, 0, 0}},
        {16, {32768, 8192, 8192, 16384, 0, 0}, {32767, 16384, 16384, 32767, 0, 0}},
        {32, {8, 2, 2, -1, kInfinity, 1}, {2, 0.5f, 0.5f, -0.25f, kInfinity, 0.25f}},
        {32, {-1, -2, 1}, {-1, -2, 1}},
        {32, {0.5f, 0.5f, 0.5f, FLT_MAX, -FLT_MAX, 0}, {1, 1, 1, FLT_MAX, -FLT_MAX, 0}},
    };
    for (const auto& test : cases) CHECK(Render(kToprava, RowOf(test.depth, test.in)).samples == test.out);
}

TEST_CASE("Toprava goes over the tiles twice, with one factor for all") {
    // The brightest pixel is the first one visited, then the last.
    for (const auto& [x, y] : {std::pair{10, 5}, {1009, 304}}) {
        Host host(kToprava.Entry(), Flat(1010, 305, 8, 100));
        host.Select({5, 10, 305, 1010});
        for (const int32_t plane : {0, 1, 2}) host.document.At(x, y, plane) = 200;
        REQUIRE(RunWith(host) == kNoError);

        // The selection of 1000 by 300 pixels takes 4 by 2 tiles of up to 256, and two passes make
        // 16 requests. Request 7 ends the first pass and request 8 starts again at the top left.
        REQUIRE(host.requests.size() == 16);
        CHECK(host.requests[7].out == VRect{261, 778, 305, 1010});
        CHECK(host.requests[8].out == VRect{5, 10, 261, 266});
        CHECK(host.progress == decltype(host.progress){{1, 2}, {2, 2}});
        // The factor is 255 / 200, which takes 100 to 127.5 and so to 128. Pixels outside the
        // selection keep 100 and aren't counted.
        CHECK(std::ranges::count(host.document.samples, 128) == 3 * (1000 * 300 - 1));
    }
}

TEST_CASE("Toprava stops at the end of the row of tiles in which it is cancelled") {
    Host host(kToprava.Entry(), Flat(300, 300, 8, 100));
    host.services.fails = [](host::Callback callback) { return callback == host::Callback::kAbort; };
    CHECK(RunWith(host) == kUserCancelled);
    // 300 by 300 pixels make two rows of two tiles, so two requests mean that the first row was
    // finished and nothing after it was begun.
    CHECK(host.requests.size() == 2);
    CHECK(host.CurrentRequest().Empty());
}

}  // namespace
}  // namespace tonvale::test
