// Figures worked by hand for Ratora, Homarin, Photoreceptor, Medivo and Exponential.
#include <doctest/doctest.h>

#include "framework/tone_params.h"
#include "host/scene.h"
#include "plugins/Exponential/operator.h"
#include "plugins/Medivo/operator.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

using exponential::ExponentialParams;

ToneParams& Tone() { return CurrentParams<ToneParams>(); }
ExponentialParams& Curve() { return CurrentParams<ExponentialParams>(); }

// A template rather than a lambda with a capture, because the table below stores plain function
// pointers. The other parameters keep their defaults.
template <int kLuminosity>
void PlainMedivo() {
    Tone().saturation = 1;
    Tone().luminosity = kLuminosity;
}

TEST_CASE("grey pixels in, grey pixels out") {
    // Each number stands for a grey pixel, and all numbers of a case form one row, so they share
    // its averages; a single pixel is its own average. For Exponential, 255 is 1.0, and 1 -
    // exp(-1) = 0.632 gives 161. With gamma 0, 254 falls to 0 while 255, exactly 1.0, still gives
    // 161.
    const struct {
        const Filter& filter;
        int32_t depth;
        Samples in, out;
        // By default nothing is edited and the filter runs with its own defaults.
        void (*edit)() = [] {};
    } cases[] = {
        {kRatora, 8, {128}, {92}},
        {kRatora, 8, {255}, {40}},
        {kRatora, 8, {10}, {255}},
        {kRatora, 8, {0}, {0}},
        {kRatora, 16, {32767}, {5149}},
        {kRatora, 16, {16384}, {11889}},

        {kHomarin, 8, {255}, {173}},
        {kHomarin, 8, {200}, {197}},
        {kHomarin, 8, {64}, {173}, [] { Tone().adaptation = 0.02f; }},
        {kHomarin, 32, {-1, -5, 0}, {0, 0, 0}},

        {kPhotoreceptor, 8, {51}, {112}},
        {kPhotoreceptor, 8, {128}, {166}, [] { Tone().luminosity = 10; }},
        {kPhotoreceptor, 8, {128}, {89}, [] { Tone().luminosity = -10; }},
        {kPhotoreceptor, 8, {0, 255}, {0, 183}},
        {kPhotoreceptor, 8, {64, 255}, {74, 174}},
        {kPhotoreceptor, 8, {0}, {0}, [] { Tone().midtones = 0.5f; }},
        {kPhotoreceptor, 8, {0, 255}, {0, 255}, [] { Tone().midtones = 1, Tone().adaptation = 0; }},
        {kPhotoreceptor, 32, {-3, 4e10f}, {0, 0.5f}, [] { Tone().strength = Tone().adaptation = 0; }},

        {kMedivo, 8, {0, 255}, {0, 255}, PlainMedivo<0>},
        {kMedivo, 8, {0, 255}, {0, 128}, PlainMedivo<-2>},
        {kMedivo, 16, {0, 32767}, {0, 16384}, PlainMedivo<-2>},
        {kMedivo, 32, {1, 3}, {0.5f, 1.5f}, PlainMedivo<2>},
        {kMedivo, 32, {-2, 2}, {-2, 2}, PlainMedivo<1>},
        {kMedivo, 8, {0}, {0}, [] { Tone().midtones = 1; }},

        {kExponential, 8, {255, 128, 1, 0}, {161, 101, 1, 0}},
        {kExponential, 16, {32767, 32768}, {20713, 20713}},
        {kExponential, 32, {1, kNaN}, {0.63212055f, 0}},
        {kExponential, 8, {0}, {100}, [] { Curve().midtones = 0.5f; }},
        {kExponential, 8, {254, 255}, {0, 161}, [] { Curve().gamma = 0; }},
        {kExponential, 32, {-1}, {0.63212055f}, [] { Curve().gamma = 2.2f, Curve().midtones = 1; }},
        {kExponential, 32, {kInfinity}, {1}},
        {kExponential, 32, {2000}, {1}, [] { Curve().gamma = 0.01f; }},
        {kExponential, 16, {32768}, {32767}, [] { Curve().gamma = 0; }},
    };
    for (const auto& test : cases) {
        CAPTURE(test.filter.name);
        CAPTURE(test.in[0]);
        CHECK(Render(test.filter, RowOf(test.depth, Greys(test.in)), test.edit).samples == Greys(test.out));
    }
}

TEST_CASE("an infinite channel leaves Exponential's other two alone") {
    // The infinities stand in the first channel of two pixels and end at 1 and 0. The finite
    // channels come out as they would without them, so nothing may mix the channels here.
    CHECK(Render(kExponential, RowOf(32, {kInfinity, 1, 0, -kInfinity, 1, 0})).samples ==
          Samples{1, 0.63212055f, 0, 0, 0.63212055f, 0});
}

TEST_CASE("a luminosity of 0 is saved as 1") {
    for (const Filter& filter : {kMedivo, kExponential}) {
        Host host(filter.Entry(), Flat(4, 4, 8, 9));
        RunWith(host, [&] {
            // The first saved field is luminosity in both filters. Going through the record
            // reaches it in either parameter type, and the check below reads the same first item
            // from the registry.
            CurrentSetting(filter.plugin->record.savedFields[0].field) = 0;
            return kDialogAccepted;
        });
        CHECK(host.services.registry.begin()->second[0].value == 1);
    }
}

TEST_CASE("Medivo finds the mean of twelve megapixels") {
    // These 36 million samples add up to 3.6e9, more than a signed 32-bit sum can hold, and a
    // float total would lose precision long before the end.
    std::vector<uint8_t> samples(4000 * 3000 * 3, 100);
    medivo::MapTones<uint8_t>({4000, 3000, samples.data()}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    // A flat picture lands on half of white, 127.5, so 127 and 128 both pass.
    CHECK(std::abs(samples[0] - 127.5) == 0.5);
}

TEST_CASE("the local average follows the preview size that was last chosen") {
    const Document scene = host::DrawScene(90, 60, 8);
    for (const Filter& filter : {kRatora, kHomarin}) {
        const auto at = [&](float radius, float scale) {
            // The edit changes the state of the run as well as its parameters, since the preview
            // scale isn't a setting of the dialog's record.
            return Render(filter, scene, [=] { Tone().radius = radius, currentState->previewScale = scale; });
        };
        CHECK(at(0, 3.9f) == at(0.08f, 1));
        // Without this check the one above would also hold if neither radius nor scale had an
        // effect.
        CHECK(at(0, 3.9f) != at(0, 1));
    }
}

}  // namespace
}  // namespace tonvale::test
