// Every allocation and every fallible callback of a run fails in turn, for each plug-in and depth.
#include <doctest/doctest.h>

#include <optional>

#include "framework/preview.h"
#include "host/scene.h"
#include "tests/support/heap.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

using host::Callback;

// No callback stands for the general heap.
OSErr ResultOfFailing(std::optional<Callback> callback) {
    if (dialogIsOpen) return kNoError;  // A lost preview does not stop the render.
    if (!callback) return kOutOfMemory;
    switch (*callback) {
        case Callback::kAbort: return kUserCancelled;
        case Callback::kAdvanceState: return host::kInjectedError;
        // The run is expected to do without these three: it must still succeed, and FailEachInTurn
        // then also asks for the same picture as the clean run.
        case Callback::kAcquireSuite:
        case Callback::kRegistry:
        case Callback::kDescriptor: return kNoError;
        default: return kOutOfMemory;
    }
}

// Repeats the run with a rising victim, each time failing one later allocation or callback. The
// first run that ends before its countdown strikes has outlasted the last point of failure, and
// ends the loop.
void FailEachInTurn(const Filter& filter, const Document& input) {
    CAPTURE(filter.name);
    CAPTURE(input.depth);
    const User user = [] {
        DisplayPreview(0, 0, nullptr);
        return kDialogAccepted;
    };
    // This first run also leaves settings, so that the others have something to load.
    Host clean(filter.Entry(), input);
    REQUIRE(RunWith(clean, user) == kNoError);

    for (int victim = 0;; ++victim) {
        CAPTURE(victim);
        int countdown = victim;
        std::optional<OSErr> expected;
        const auto strikes = [&](std::optional<Callback> callback) {
            // Heap and callbacks share one countdown. With victim 2, the first two calls see 2 and
            // 1 and pass, the third sees 0 and fails, and later ones see negative numbers, so a
            // run has at most one failure.
            if (countdown-- != 0) return false;
            // Settled at the moment of the strike, because the answer depends on whether the
            // dialog is open just then.
            expected = ResultOfFailing(callback);
            return true;
        };

        const size_t bytesBefore = heap::liveBytes;
        OSErr result = kNoError;
        size_t unsettled = 0;
        bool rightPicture = false;
        {
            // The heap refuses only the plug-in, not the host around it.
            const std::function<bool()> refuses = [&] { return host::callbackDepth == 0 && strikes(std::nullopt); };
            // The refusal is in force only while the plug-in's entry point runs, and callbackDepth
            // exempts what the host allocates when called back from there.
            const auto guarded = [&, entry = filter.Entry()](auto... arguments) {
                heap::refuses = &refuses;
                entry(arguments...);
                heap::refuses = nullptr;
            };
            Host host(guarded, input);
            host.rowPadding = 1;
            host.services.registry = clean.services.registry;
            host.services.fails = strikes;
            result = RunWith(host, user);
            unsettled = host.services.Unsettled();
            rightPicture = host.document == clean.document;
        }
        // Read after the block above has closed, so that the host and its document are gone and
        // only leaked bytes can make a difference.
        const size_t bytesAfter = heap::liveBytes;

        REQUIRE(result == expected.value_or(kNoError));
        // The inner parentheses are needed, since doctest cannot take apart a bare ||.
        REQUIRE((result != kNoError || rightPicture));
        REQUIRE(unsettled == 0);
        REQUIRE(bytesAfter == bytesBefore);
        if (!expected) {
            CHECK(victim > 0);
            return;
        }
    }
}

TEST_CASE("each failure gives the right result and leaks nothing") {
    for (const Filter& filter : kSuite) {
        for (const int32_t depth : filter.Depths()) FailEachInTurn(filter, host::DrawScene(66, 64, depth));
    }
}

TEST_CASE("so does each failure in a second level of the pyramid, and on the half-size path") {
    for (const Filter& filter : {kGravolin, kVendrel}) {
        FailEachInTurn(filter, host::DrawScene(128, 128, 8));
        for (const int32_t depth : filter.Depths()) FailEachInTurn(filter, host::DrawScene(2046, 2, depth));
    }
}

}  // namespace
}  // namespace tonvale::test
