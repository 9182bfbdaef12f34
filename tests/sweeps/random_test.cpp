// Random pictures, hosts and settings through every plug-in. For a longer hunt, set TONVALE_FIRST_SEED and
// TONVALE_SEEDS; each seed is one run of each plug-in at each depth, and a failure names its seed.
#include <doctest/doctest.h>

#include <bit>
#include <cfloat>
#include <cstdlib>
#include <random>

#include "framework/preview.h"
#include "host/scene.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

// One seeded generator feeds all the choices, so a seed fixes the whole sequence. Adding, dropping
// or reordering a draw changes everything drawn after it.
class Chance {
public:
    explicit Chance(uint32_t seed) : random_(seed) {}

    // Both ends are included: Between(-3, 3) takes the remainder by 7 and gives -3 to 3. Equal
    // ends are fine, but high must not be below low, as low - 1 would already divide by zero.
    int32_t Between(int32_t low, int32_t high) { return low + int32_t(random_() % (high - low + 1)); }
    bool OneIn(int32_t count) { return Between(1, count) == 1; }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        // The list must not be empty.
        return choices.begin()[Between(0, int32_t(choices.size()) - 1)];
    }

    float WildFloat() {
        // 1e-42f is subnormal, and the list also has both zeros, both infinities and the largest
        // finite values.
        return Pick({0.0f, -0.0f, -0.01f, -1.0f, 1e-42f, 1e-20f, 300.0f, 1e10f, FLT_MAX, -FLT_MAX, kNaN, kInfinity,
                     -kInfinity});
    }

    float Position(const Scale& scale) {
        // Half the draws land on an end of the scale, which an even draw would seldom hit.
        return scale.ValueOf(OneIn(2) ? Pick({scale.low, scale.high}) : Between(scale.low, scale.high));
    }

private:
    std::mt19937 random_;
};

Document RandomDocument(Chance& chance, int32_t depth) {
    // Drawing the limit first favours small pictures: a third of the time the side is at most 4.
    int32_t width = chance.Between(1, chance.Pick({4, 40, 150}));
    int32_t height = chance.Between(1, chance.Pick({4, 40, 150}));
    // About one picture in twelve gets a long side of 2040 to 2100. Its other side stays tiny
    // except for one in eight, which keeps the run short, and the swap below may stand it upright.
    if (chance.OneIn(12)) width = chance.Between(2040, 2100), height = chance.OneIn(8) ? 66 : chance.Between(1, 4);
    if (chance.OneIn(2)) std::swap(width, height);

    Document document(width, height, depth, chance.Between(3, 5));
    // At 32 bits the levels run from 0 to about 3.6, so many lie above 1.
    const auto level = [&] { return float(chance.Between(0, depth == 8 ? 255 : 32768)) / (depth == 32 ? 9000 : 1); };
    // A third are noise; half of the remaining two thirds are the scene and half are flat, so the
    // three kinds are equally likely.
    if (chance.OneIn(3)) {
        std::ranges::generate(document.samples, level);
    } else if (chance.OneIn(2)) {
        document = host::DrawScene(width, height, depth);
    } else {
        std::ranges::fill(document.samples,
                          chance.Pick({0.0f, document.White(), depth == 32 ? chance.WildFloat() : level()}));
    }
    for (int32_t spots = chance.Pick({0, 1, 30}); spots > 0; --spots) {
        document.samples[chance.Between(0, int32_t(document.samples.size()) - 1)] =
            depth == 32 ? chance.WildFloat() : level();
    }
    return document;
}

VRect RandomSelection(Chance& chance, const Document& document) {
    if (chance.OneIn(2)) return {0, 0, document.height, document.width};
    // The start stops one short of the edge and the end begins one past the start, so a selection
    // holds at least one pixel.
    const int32_t top = chance.Between(0, document.height - 1);
    const int32_t left = chance.Between(0, document.width - 1);
    return {top, left, chance.Between(top + 1, document.height), chance.Between(left + 1, document.width)};
}

int Fiddle(Chance& chance, const DialogLayout& dialog) {
    for (const SliderRow& row : dialog.sliders) {
        if (chance.OneIn(2)) CurrentSetting(row.field) = chance.Position(row.scale);
    }
    if (dialog.gamma && chance.OneIn(2)) CurrentSetting(dialog.gamma->field) = chance.Position(GammaRow::kScale);
    if (dialog.choice && !chance.OneIn(6)) CurrentSetting(dialog.choice->field) = float(chance.Between(0, 4));
    if (chance.OneIn(2)) currentState->previewScale = float(chance.Between(1, 5));
    SizePreview();
    UpdatePreview();
    DisplayPreview(0, 0, nullptr);
    return kDialogAccepted;
}

// Samples that changed outside the selection's colour planes, or that the document cannot hold inside them.
int32_t CountSpoiled(const Document& before, const Document& after, const VRect& selection, bool passesOnBadFloats) {
    int32_t spoiled = 0;
    for (int32_t i = 0; i < int32_t(after.samples.size()); ++i) {
        // Samples lie plane by plane within a pixel, and pixels row by row. With 4 planes and a
        // width of 10, sample 87 is plane 3 of pixel 21, at x 1 and y 2; plane 3 is no colour
        // plane, so it must not change.
        const int32_t x = i / after.planes % after.width;
        const int32_t y = i / after.planes / after.width;
        const bool selected = i % after.planes < 3 && x >= selection.left && x < selection.right &&
                              y >= selection.top && y < selection.bottom;
        const float sample = after.samples[i];
        // Compared as bits, because a NaN never equals itself and -0 equals 0.
        const bool untouched = std::bit_cast<uint32_t>(sample) == std::bit_cast<uint32_t>(before.samples[i]);
        const bool valid = after.depth == 32 ? std::isfinite(sample) : sample <= after.White();
        spoiled += selected ? !(valid || (passesOnBadFloats && untouched)) : !untouched;
    }
    return spoiled;
}

void RunOnce(Chance& chance, const Filter& filter, int32_t depth) {
    const Document input = RandomDocument(chance, depth);
    const VRect selection = RandomSelection(chance, input);
    Host host(filter.Entry(), input);
    host.Select(selection);
    host.rowPadding = chance.Pick({0, 1, 13});
    host.record.outTileWidth = host.record.outTileHeight = chance.Pick<int16_t>({7, 256});
    if (chance.OneIn(3)) host.record.bigDocumentData = nullptr;
    if (filter.plugin && chance.OneIn(2)) {
        for (const SavedField& saved : filter.plugin->record.savedFields) {
            // 1e300 is a finite double that no float can hold.
            const double value = chance.OneIn(8)   ? 1e300
                                 : chance.OneIn(2) ? chance.WildFloat()
                                                   : chance.Between(-300, 300) / 100.0;
            host.services.registry[filter.plugin->settingsKey].push_back({saved.key, 0, value});
        }
    }

    // Called from ShowSettingsDialog alone, so a filter with a null plugin must not open that
    // dialog.
    const User user = [&] { return Fiddle(chance, filter.plugin->dialog); };
    REQUIRE(RunWith(host, user, chance.OneIn(2)) == kNoError);
    REQUIRE(host.services.Unsettled() == 0);
    REQUIRE(CountSpoiled(input, host.document, selection, filter.name == "Toprava") == 0);
}

uint32_t Setting(const char* name, uint32_t otherwise) {
    const char* text = std::getenv(name);
    return text ? uint32_t(std::stoul(text)) : otherwise;
}

TEST_CASE("random runs succeed, and store only what a document can hold") {
    const uint32_t first = Setting("TONVALE_FIRST_SEED", 1);
    for (uint32_t seed = first; seed < first + Setting("TONVALE_SEEDS", 150); ++seed) {
        // The plug-ins and depths of a seed draw from the same sequence, so a failure comes back
        // only if the runs before it are repeated too.
        Chance chance(seed);
        for (const Filter& filter : kSuite) {
            for (const int32_t depth : filter.Depths()) {
                CAPTURE(seed);
                CAPTURE(filter.name);
                CAPTURE(depth);
                RunOnce(chance, filter, depth);
            }
        }
    }
}

}  // namespace
}  // namespace tonvale::test
