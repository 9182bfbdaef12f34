/*
 * Tests the dialog's preview by opening a filter's dialog on a simulated host and looking at it
 * from inside. InDialog runs the checks while the dialog is open, ShowAt rebuilds the preview at a
 * chosen scale, and Shown captures the pixels offered for painting. The preview's state is global,
 * so these helpers belong inside InDialog. Each dialog ends in a cancel, after which the host must
 * have no unsettled resources.
 */
#include "framework/preview.h"

#include <doctest/doctest.h>

#include "host/scene.h"
#include "platform/host_call.h"
#include "tests/support/heap.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

// Looks at the open dialog, and cancels it.
void InDialog(Host& host, const std::function<void()>& look) {
    const auto user = [&] {
        look();
        return kDialogCancelled;
    };
    CHECK(RunWith(host, user) == kUserCancelled);
    CHECK(host.services.Unsettled() == 0);
}

// The switch and the scale are set first, because SizePreview and UpdatePreview work from the
// stored state.
void ShowAt(float scale, int32_t processed) {
    SetShowProcessed(processed);
    currentState->previewScale = scale;
    SizePreview();
    UpdatePreview();
}

// What the host is given to paint, interleaved; nothing if it is not asked to.
Samples Shown(Host& host) {
    Samples shown;
    host.paint = [&](const PSPixelMap& map, int32_t, int32_t, void*) {
        CHECK(map.imageMode == kModeRGBColor);
        const int32_t width = map.bounds.Width();
        for (int32_t i = 0; i < width * map.bounds.Height() * 3; ++i) {
            // Splits i into row, column and channel and applies the map's own strides. At a width
            // of 4, i = 17 is pixel 5, which is row 1, column 1, channel 2.
            const int32_t offset = i / 3 / width * map.rowBytes + i / 3 % width * map.colBytes + i % 3 * map.planeBytes;
            shown.push_back(static_cast<uint8_t*>(map.baseAddr)[offset]);
        }
    };
    DisplayPreview(0, 0, nullptr);
    return shown;
}

TEST_CASE("the first preview fits an area of 300 by 250, and an empty one is not requested") {
    // Rectangles run top, left, bottom, right, and the request is in reduced pixels: 800 rows by
    // 1000 columns at a scale of 4 ask for 200 by 250. In the last case 3 rows at that scale leave
    // less than one, so nothing is requested.
    const struct {
        VRect selection;
        float scale;
        VRect request;
    } cases[] = {
        {{0, 0, 800, 1000}, 4, {0, 0, 200, 250}},
        {{0, 0, 40, 60}, 2, {0, 0, 20, 30}},
        {{0, 0, 41, 1000}, 4, {0, 0, 10, 250}},
        {{0, 0, 799, 60}, 799.0f / 199, {0, 0, 199, 15}},
        {{1, 1, 2, 2}, 1, {1, 1, 2, 2}},
        {{0, 0, 1, 1}, 2, {}},
        {{0, 0, 3, 1000}, 4, {}},
    };
    for (const auto& test : cases) {
        Host host(kMedivo.Entry(), Flat(1000, 800, 8, 9));
        host.Select(test.selection);
        InDialog(host, [&] {
            CHECK(currentState->previewScale == test.scale);
            CHECK(host.CurrentRequest().in == test.request);
            CHECK(host.CurrentRequest().mask == test.request);
            // A preview that has something to show takes three requests, and an empty one takes
            // none.
            CHECK(host.requests.size() == (test.request.Empty() ? 0 : 3));
            CHECK(Shown(host).empty() == test.request.Empty());
        });
    }
}

// Each document is a single pixel, so one bin holds the whole count. In 16 bits, 32768 is white
// and 32767 already shows as 254. The value 254.5 / 255 lies on a tie, which Ratora shows as 254
// and Gravolin as 255. NaN and negative floats show as 0.
TEST_CASE("the unprocessed preview of each depth, and its histogram") {
    const struct {
        const Filter& filter;
        int32_t depth;
        Samples document, shown;
        size_t bin;
    } cases[] = {
        {kRatora, 8, {255, 255, 255}, {255, 255, 255}, 255},
        {kRatora, 16, {32768, 32767, 129}, {255, 254, 1}, 235},
        {kRatora, 32, {kNaN, 0.5f, -1}, {0, 128, 0}, 73},
        {kRatora, 32, {254.5f / 255, kInfinity, 7}, {254, 255, 255}, 255},
        {kGravolin, 32, {254.5f / 255, 0, 0}, {255, 0, 0}, 54},
    };
    for (const auto& test : cases) {
        Host host(test.filter.Entry(), RowOf(test.depth, test.document));
        InDialog(host, [&] {
            ShowAt(1, 0);
            CHECK(Shown(host) == test.shown);
            CHECK(previewHistogram[test.bin] == 1);
        });
    }
}

TEST_CASE("a document of an unknown depth is not rendered") {
    Host host(kRatora.Entry(), Flat(8, 8, 64, 0));
    // Filled with ones so that the check can tell a cleared histogram from one that was never
    // touched.
    previewHistogram.fill(1);
    InDialog(host, [] { CHECK(previewHistogram == LuminanceHistogram{}); });
}

TEST_CASE("at full size the preview is the final picture, whatever lies between the rows") {
    for (const int32_t depth : {8, 32}) {
        Host host(kPhotoreceptor.Entry(), host::DrawScene(31, 20, depth));
        // Three extra bytes after each row would shift the picture if the preview took the stride
        // to be the width.
        host.rowPadding = 3;
        const Document expected = host::ConvertDepth(Render(kPhotoreceptor, host.document), 8);
        InDialog(host, [&] {
            ShowAt(1, 1);
            CHECK(Shown(host) == expected.samples);
        });
    }
}

// The fourth plane holds 77 as transparency and the separate selection holds 55, so the value seen
// tells which mask was used. -1 stands for no mask at all. With both present, the floating
// selection wins.
TEST_CASE("transparency and a floating selection mask the preview") {
    Host host(kRatora.Entry(), Document(2, 2, 8, 4));
    host.document.At(0, 0, 3) = 77;
    int mask = 0;
    host.paint = [&](const PSPixelMap& map, int32_t, int32_t, void*) {
        mask = map.masks ? *static_cast<uint8_t*>(map.masks->maskData) : -1;
    };
    InDialog(host, [&] {
        DisplayPreview(0, 0, nullptr);
        CHECK(mask == -1);

        host.record.inLayerPlanes = 3;
        host.record.inTransparencyMask = 1;
        DisplayPreview(0, 0, nullptr);
        CHECK(mask == 77);

        uint8_t selection = 55;
        host.record.isFloating = true;
        host.record.maskData = &selection;
        DisplayPreview(0, 0, nullptr);
        CHECK(mask == 55);
    });
}

TEST_CASE("a host error stands, and ends all previews") {
    Host host(kRatora.Entry(), Flat(8, 8, 32, 0.5f));
    // The second request of the first preview fails. UpdatePreview is then called again, and the
    // count staying at 2 shows that no new request was made and the error was not overwritten.
    host.services.fails = [&](host::Callback callback) {
        return callback == host::Callback::kAdvanceState && host.requests.size() == 2;
    };
    InDialog(host, [&] {
        UpdatePreview();
        CHECK(*currentResult == host::kInjectedError);
        CHECK(host.requests.size() == 2);
    });
}

TEST_CASE("a preview without memory shows nothing, and a smaller size brings it back") {
    Host host(kRatora.Entry(), Flat(20, 20, 8, 99));
    InDialog(host, [&] {
        // Refuses memory only outside host callbacks, so the host's own allocations still succeed.
        const std::function<bool()> refuse = [] { return host::callbackDepth == 0; };
        heap::refuses = &refuse;
        ShowAt(1, 1);
        // Lifted before the checks, which need memory themselves, and before the function it
        // points to goes out of scope.
        heap::refuses = nullptr;
        CHECK(Shown(host).empty());
        ShowAt(5, 1);
        // 20 pixels at a scale of 5 give 4 each way, with 3 channels.
        CHECK(Shown(host).size() == 4 * 4 * 3);
    });
}

TEST_CASE("the histogram is scaled to its tallest bar but the last") {
    previewHistogram = {};
    // With only the last bin filled, the tallest of the others is 0, and the bar has to come out
    // as 0 without a division by it.
    previewHistogram[255] = 1000;
    CHECK(HistogramBar(99, 100, 80) == 0);
    previewHistogram[0] = 3;
    previewHistogram[127] = 1;
    CHECK(HistogramBar(0, 100, 80) == 80);
    // Bar 50 of 100 falls on bin 127, which holds 1 against a tallest of 3: 80 / 3 is cut down to
    // 26.
    CHECK(HistogramBar(50, 100, 80) == 26);
}

TEST_CASE("the steps of Gravolin's progress bar") {
    Host host(kGravolin.Entry(), host::DrawScene(40, 40, 16));
    InDialog(host, [] {
        std::vector<int32_t> steps;
        onProgressBar = [&](int32_t position) { steps.push_back(position); };
        ShowAt(1, 1);
        ShowAt(1, 0);
        // The callback refers to the local vector, so it is removed before that goes away.
        onProgressBar = nullptr;
        // The processed preview runs up to the first 0, which clears the bar. The unprocessed one
        // jumps from 20 to 80, leaving out the steps between.
        CHECK(steps == std::vector{10, 20, 30, 35, 40, 50, 60, 75, 80, 100, 0, 10, 20, 80, 100, 0});
    });
}

}  // namespace
}  // namespace tonvale::test
