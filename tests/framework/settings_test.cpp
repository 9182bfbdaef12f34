// Settings in the registry, and in the dialog's rows.
#include <doctest/doctest.h>

#include "framework/tone_params.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

// Turns a descriptor into one string, so that a single comparison covers the keys, their order and
// their units. A key gives its four characters from the highest byte down; "% " follows for a unit
// of #Prc and "?" for another unit.
std::string KeysOf(const host::DescriptorItems& items) {
    std::string keys;
    for (const auto& item : items) {
        for (const int shift : {24, 16, 8, 0}) keys += char(item.key >> shift);
        keys += item.unit == FourCC("#Prc") ? "% " : "?";
    }
    return keys;
}

TEST_CASE("each plug-in saves its own keys in its own order") {
    const char* tone = "lumi% satu% adap% cont% high% shad% mids% radi% strg% ignS?";
    const std::tuple<Filter, std::string, std::string> cases[] = {
        {kGravolin, "02", tone},
        {kVendrel, "03", tone},
        {kHomarin, "10", tone},
        {kRatora, "09", tone},
        {kPhotoreceptor, "07", tone},
        {kMedivo, "05", tone},
        {kSorvaly, "99", "brgt% cont% mhue% mode% opac% satu% shrp% xrad% yrad% ignS?"},
        {kExponential, "01", "lumi% satu% adap% cont% high% shad% mids% ignS?"},
    };
    for (const auto& [filter, ending, keys] : cases) {
        Host host(filter.Entry(), Flat(4, 4, 8, 9));
        REQUIRE(RunWith(host) == kNoError);
        // The lookup with at() throws if nothing was saved under this ending, so a wrong name
        // can't pass as an empty list.
        CHECK(KeysOf(host.services.registry.at("d9543b0c-3c91-11d4-97bc-00b0d02049" + ending)) == keys);
    }
}

TEST_CASE("settings come back after a reset, all but gamma, and a missing key ends the load") {
    Host host(kRatora.Entry(), Flat(4, 4, 8, 9));
    ToneParams seen = {};
    const auto look = [&] {
        seen = CurrentParams<ToneParams>();
        return kDialogCancelled;
    };
    RunWith(host, [] {
        // The tenth value is gamma. It is 3 here and the rest are 1, so a gamma that came back
        // from the registry would show.
        CurrentParams<ToneParams>() = {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1};
        return kDialogAccepted;
    });
    // Passing false keeps the parameters of the run before, so gamma is still 3. The next run
    // starts afresh and has just the registry to load from.
    RunWith(host, look, false);
    CHECK(seen.gamma == 3);
    RunWith(host, look);
    CHECK(std::tuple(seen.shadows, seen.strength, seen.gamma, seen.ignS) == std::tuple(1, 1, 1, 1));

    // The load goes in saved order: shadows, read before the gap, stays 1, while midtones,
    // strength and ignS, from the gap on, keep their defaults of 0, 0.8 and 0.
    std::erase_if(host.services.registry.begin()->second, [](const auto& item) { return item.key == FourCC("mids"); });
    RunWith(host, look);
    CHECK(std::tuple(seen.shadows, seen.midtones, seen.ignS) == std::tuple(1, 0, 0));
    CHECK(seen.strength == doctest::Approx(0.8));
}

TEST_CASE("every slider reopens where it was left") {
    for (const Filter& filter : kSuite) {
        if (!filter.plugin) continue;
        for (const SliderRow& row : filter.plugin->dialog.sliders) {
            for (int32_t position = row.scale.low; position <= row.scale.high; ++position) {
                REQUIRE(row.scale.NumberOf(row.scale.ValueOf(position)) == position);
            }
        }
    }
}

TEST_CASE("any other value opens by its row's factor, clamped") {
    // Fractions are dropped: 0.257 opens at 25 and 0.995 at 99. The factor belongs to the row, so
    // 1.51 opens at 75 in Ratora and at 77 in Gravolin. Values out of range go to the nearer end,
    // and NaN opens at 0.
    const struct {
        const Filter& filter;
        int numberId;
        float stored;
        int32_t number;
    } cases[] = {
        {kRatora, 8, 0.257f, 25},   {kRatora, 8, -0.995f, -100},    {kRatora, 8, 1e30f, 100},
        {kRatora, 8, kNaN, 0},      {kRatora, 10, -kInfinity, 0},   {kRatora, 9, 1.51f, 75},
        {kGravolin, 9, 1.51f, 77},  {kPhotoreceptor, 8, 25, 10},    {kMedivo, 8, 3.7f, 3},
        {kMedivo, 9, -0.55f, -5},   {kExponential, 14, 0.995f, 99}, {kExponential, 9, 0.37f, 7},
        {kSorvaly, 12, 0.995f, 99}, {kSorvaly, 13, 300, 256},
    };
    for (const auto& test : cases) {
        CAPTURE(test.filter.name);
        // Each numberId in the table must exist in its filter's dialog, because the iterator is
        // used without a check for the end.
        const auto row = std::ranges::find(test.filter.plugin->dialog.sliders, test.numberId, &SliderRow::numberId);
        CHECK(row->scale.NumberOf(test.stored) == test.number);
    }
}

TEST_CASE("gamma shows four characters") {
    // 0.29 has no exact binary form and lies just below as a float, so cutting off digits instead
    // of rounding would show 0.28.
    for (const auto& [position, text] : {std::pair{0, "0.00"}, {29, "0.29"}, {100, "1.00"}, {1000, "10.0"}}) {
        CHECK(FormatGamma(GammaRow::kScale.ValueOf(position)) == text);
    }
}

}  // namespace
}  // namespace tonvale::test
