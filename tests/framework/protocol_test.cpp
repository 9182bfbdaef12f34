// The selectors, and the final render's dealings with the host.
#include <doctest/doctest.h>

#include "framework/tone_params.h"
#include "host/scene.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

using Progress = decltype(Host::progress);

// Uses the handle itself as the address of the settings, with no further indirection. It may be
// called only once the filter has made its records, as the handle is null before that.
ToneParams& StoredParams(Host& host) { return *reinterpret_cast<ToneParams*>(host.record.parameters); }

TEST_CASE("About shows its box, and an unknown selector is refused") {
    for (const Filter& filter : kSuite) {
        CAPTURE(filter.name);
        Host host(filter.Entry(), Flat(4, 4, 8, 9));
        aboutBoxesShown = 0;
        CHECK(host.Call(kSelectorAbout) == kNoError);
        CHECK(aboutBoxesShown == 1);
        // About must not create settings as a side effect.
        CHECK(host.record.parameters == nullptr);
        // The known selectors run from 0 to 5, so 6 and -1 are the nearest values outside.
        CHECK(host.Call(6) == kBadParameters);
        CHECK(host.Call(-1) == kBadParameters);
    }
}

TEST_CASE("Parameters resets the settings; Prepare does only if it has to make the records") {
    Host host(kMedivo.Entry(), Flat(4, 4, 8, 9));
    // Nothing has made the records yet, so Start has no settings to work with.
    CHECK(host.Call(kSelectorStart) == kBadParameters);

    REQUIRE(host.Call(kSelectorPrepare) == kNoError);
    const Handle handle = host.record.parameters;
    CHECK(StoredParams(host).saturation == 0.2f);
    CHECK(StoredParams(host).radius == 0);  // It has no default, and the host's memory was not clean.

    // A value that is not the default shows which call resets: the second Prepare keeps the 3, and
    // Parameters puts back 0.2. The unchanged handle shows that the block is reused and not
    // allocated again.
    StoredParams(host).saturation = 3;
    host.Call(kSelectorPrepare);
    CHECK(StoredParams(host).saturation == 3);
    host.Call(kSelectorParameters);
    CHECK(StoredParams(host).saturation == 0.2f);
    CHECK(host.record.parameters == handle);
    CHECK(host.services.Unsettled() == 0);
}

// Ratora's estimate is 6 bytes a pixel: 1000 × 100 × 6 = 600000. A host that offers only 5000
// keeps its 5000. For 2000000 by 2000000 the estimate is far beyond 32 bits and has to stop at
// INT32_MAX instead of wrapping to a small or negative number.
TEST_CASE("Prepare only ever lowers the memory estimate") {
    const struct {
        const Filter& filter;
        int32_t width, height;
        bool masked;
        int32_t offered, expected;
    } cases[] = {
        {kRatora, 1000, 100, false, INT32_MAX, 600000},          {kRatora, 1000, 100, false, 5000, 5000},
        {kRatora, 2000000, 2000000, true, INT32_MAX, INT32_MAX}, {kSorvaly, 1000, 100, true, INT32_MAX, 800000},
        {kPhotoreceptor, 1000, 100, true, INT32_MAX, 204800},    {kMedivo, 4000, 3000, false, INT32_MAX, 393216},
        {kExponential, 100, 1000, true, INT32_MAX, 204800},      {kToprava, 1000, 100, false, INT32_MAX, 0},
    };
    for (const auto& test : cases) {
        CAPTURE(test.filter.name);
        Host host(test.filter.Entry(), Flat(1, 1, 8, 0));
        host.Select({7, 9, 7 + test.height, 9 + test.width});
        // Only whether the pointer is null counts here, so any address will do for a mask.
        host.record.maskData = test.masked ? &host : nullptr;
        host.record.maxSpace = test.offered;
        // Starts at 1 so that the check below sees Prepare set it to 0.
        host.record.bufferSpace = 1;
        CHECK(host.Call(kSelectorPrepare) == kNoError);
        CHECK(host.record.maxSpace == test.expected);
        CHECK(host.record.bufferSpace == 0);
    }
}

TEST_CASE("a dialog that is not accepted leaves the picture and the loaded settings") {
    // An end code of -1 must be treated as a cancel too, not just the cancel button's own code.
    for (const int endCode : {kDialogCancelled, -1}) {
        Host host(kRatora.Entry(), Flat(8, 8, 8, 128));
        // Stores a luminosity that differs from the default, so that finding it afterwards proves
        // the saved settings were loaded and survived the cancel. The gamma changed in the dialog
        // must be gone.
        host.services.registry[kRatora.plugin->settingsKey] = {{FourCC("lumi"), 0, 0.257}};
        const auto fiddle = [&] {
            CurrentParams<ToneParams>().gamma = 3;
            return endCode;
        };
        CHECK(RunWith(host, fiddle) == kUserCancelled);
        CHECK(StoredParams(host).luminosity == 0.257f);
        CHECK(StoredParams(host).gamma == 1);
        CHECK(host.document == Flat(8, 8, 8, 128));
    }
}

TEST_CASE("the final render asks for the selection in one piece, and reports its progress") {
    // Each progress pair is the amount done and the total. The second filter reports two steps
    // more than the first.
    for (const auto& [filter, progress] :
         {std::pair{kRatora, Progress{{1, 10}, {5, 10}}}, {kHomarin, Progress{{1, 10}, {5, 10}, {7, 10}, {10, 10}}}}) {
        Host host(filter.Entry(), Flat(300, 20, 8, 128));
        // The selection is inset on all sides, so its rectangle cannot be confused with the whole
        // document's.
        host.Select({2, 3, 19, 290});
        CHECK(RunWith(host) == kNoError);
        CHECK(host.requests.back().out == VRect{2, 3, 19, 290});
        CHECK(host.progress == progress);
    }
}

TEST_CASE("padded rows, extra planes and an old host make no difference to the picture") {
    for (const Filter& filter : kSuite) {
        for (const int32_t depth : filter.Depths()) {
            CAPTURE(filter.name);
            const Document plain = host::DrawScene(45, 37, depth);
            // Puts the picture at column 6, row 2 of a larger frame with a fourth plane. The
            // selection below covers exactly that part: 39 - 2 = 37 rows and 51 - 6 = 45 columns.
            const auto framed = [](const Document& picture) {
                Document frame(picture.width + 9, picture.height + 4, picture.depth, 4);
                for (int32_t i = 0; i < picture.width * picture.height * 3; ++i) {
                    frame.At(6 + i / 3 % picture.width, 2 + i / 3 / picture.width, i % 3) = picture.samples[i];
                }
                return frame;
            };
            Host host(filter.Entry(), framed(plain));
            host.Select({2, 6, 39, 51});
            host.rowPadding = 5;
            host.record.bigDocumentData = nullptr;
            CHECK(RunWith(host) == kNoError);
            // Comparing whole frames also proves that the border and the fourth plane were left
            // untouched.
            CHECK(host.document == framed(Render(filter, plain)));
        }
    }
}

TEST_CASE("a host that cannot serve the filter gets an error and keeps its picture") {
    const struct {
        const char* lack;
        void (*spoil)(Host&);
    } cases[] = {
        {"tiles", [](Host& host) { host.record.outTileHeight = 0; }},
        {"advanceState", [](Host& host) { host.record.advanceState = nullptr; }},
        {"three planes", [](Host& host) { host.record.planes = 2; }},
    };
    // Toprava has an entry point of its own and makes its own checks, so it is tested beside a
    // filter that uses the framework.
    for (const Filter& filter : {kRatora, kToprava}) {
        for (const auto& test : cases) {
            CAPTURE(std::string(test.lack));
            Host host(filter.Entry(), Flat(8, 8, 8, 128));
            test.spoil(host);
            CHECK(RunWith(host) == kBadParameters);
            CHECK(host.document == Flat(8, 8, 8, 128));
            CHECK(host.services.Unsettled() == 0);
        }
    }
}

TEST_CASE("a tile size that has wrapped stops only Toprava, which goes by it") {
    for (const auto& [filter, result] : {std::pair{kRatora, kNoError}, {kToprava, kBadParameters}}) {
        for (const auto side : {&FilterRecord::outTileWidth, &FilterRecord::outTileHeight}) {
            Host host(filter.Entry(), Flat(8, 8, 8, 128));
            // 40000 does not fit in 16 bits and becomes -25536. Toprava steps through the picture
            // by this size and refuses a negative one; Ratora asks for its selection in one piece
            // and never depends on it.
            host.record.*side = int16_t(40000);
            CHECK(RunWith(host) == result);
        }
    }
}

// Those two allocate their arrays through the suite. Vendrel does so here because its default
// strength of 0.5 is above 0; at 0 it would skip the compression and with it the arrays.
TEST_CASE("only the gradient-domain filters need the basic suite") {
    for (const Filter& filter : kSuite) {
        Host host(filter.Entry(), Flat(8, 8, 8, 128));
        host.record.sSPBasic = nullptr;
        CHECK(RunWith(host) == (filter.name == "Gravolin" || filter.name == "Vendrel" ? kNoAllocator : kNoError));
    }
}

TEST_CASE("a rectangle beyond 32 bits is out of memory, and is never requested") {
    Host host(kRatora.Entry(), Flat(1, 1, 8, 0));
    // 2000000 × 2000000 is 4 × 10¹² pixels, about a thousand times what 32 bits can count.
    host.Select({0, 0, 2000000, 2000000});
    CHECK(RunWith(host) == kOutOfMemory);
    CHECK(host.requests.back().out.Empty());
}

// Sorvaly has no operator for 32-bit samples, and the run has to return the picture unchanged.
TEST_CASE("a depth without an operator is left as it is") {
    CHECK(Render(kSorvaly, Flat(8, 8, 32, 0.25f)) == Flat(8, 8, 32, 0.25f));
}

}  // namespace
}  // namespace tonvale::test
