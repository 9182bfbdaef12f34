/*
 * Ties the operator to its dialog, which is the usual one with the radius row taken out and a
 * gamma row put on the controls this frees. Defaults, sliders and entry points share the current
 * ToneParams record.
 */
#include "framework/records.h"
#include "framework/tone_record.h"
#include "framework/tone_rows.h"
#include "plugins/Photoreceptor/control_ids.h"
#include "plugins/Photoreceptor/operator.h"

namespace tonvale::photoreceptor {
namespace {

// The radius has no control and is never read.
void FillDefaultParams() {
    ToneParams& params = CurrentParams<ToneParams>();
    params.luminosity = 0;
    params.saturation = 1;
    params.strength = 0.2f;
    params.adaptation = 0.9f;
    params.contrast = 0;
    params.highlights = 0;
    params.shadows = 0;
    params.midtones = 0;
    params.gamma = 1;
    params.ignS = 0;
}

constexpr auto kAllSliders = ToneSliders(kWholeLuminosity, kSaturationScale);
// With the radius row kept, two members would share one pair of controls. The span merely points
// into kAllSliders, which must therefore stay at namespace scope and keep the radius last.
constexpr auto kSliders = std::span(kAllSliders).first(kAllSliders.size() - 1);  // The last is the radius.
constexpr GammaRow kGamma = {offsetof(ToneParams, gamma), ID_OWN_GAMMA_NUMBER, ID_OWN_GAMMA_SLIDER};

template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    MapTones<Sample>({width, height, samples}, CurrentParams<ToneParams>());
}

}  // namespace

extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204907",
    .record = kToneRecord,
    .FillDefaultParams = FillDefaultParams,
    .dialog = {"PHOTORECEPTORDIALOG", kSliders, kGamma},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, ProcessRgb<float>},
    .variants = {.estimateSideCap = 256},
};

}  // namespace tonvale::photoreceptor
