#include "framework/records.h"
#include "framework/tone_record.h"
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

constexpr SliderRow kSliders[] = {
    {offsetof(ToneParams, luminosity), ID_LUMINOSITY_NUMBER, ID_LUMINOSITY_SLIDER, kWholeLuminosity},
    {offsetof(ToneParams, saturation), ID_SATURATION_NUMBER, ID_SATURATION_SLIDER, kSaturationScale},
    {offsetof(ToneParams, strength), ID_STRENGTH_NUMBER, ID_STRENGTH_SLIDER, kPercent},
    {offsetof(ToneParams, adaptation), ID_ADAPTATION_NUMBER, ID_ADAPTATION_SLIDER, kPercent},
    {offsetof(ToneParams, contrast), ID_CONTRAST_NUMBER, ID_CONTRAST_SLIDER, kSignedPercent},
    {offsetof(ToneParams, highlights), ID_HIGHLIGHTS_NUMBER, ID_HIGHLIGHTS_SLIDER, kSignedPercent},
    {offsetof(ToneParams, shadows), ID_SHADOWS_NUMBER, ID_SHADOWS_SLIDER, kSignedPercent},
    {offsetof(ToneParams, midtones), ID_MIDTONES_NUMBER, ID_MIDTONES_SLIDER, kSignedPercent},
};

constexpr GammaRow kGamma = {offsetof(ToneParams, gamma), ID_GAMMA_NUMBER, ID_GAMMA_SLIDER};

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
