/*
 * Ties the operator to its dialog and to the saved tone record. The dialog rows point at members
 * of ToneParams, and ProcessRgb hands the same record to the operator, once it has dealt with a
 * luminosity of 0, which MapTones must not be given.
 */
#include "framework/adjustments.h"
#include "framework/records.h"
#include "framework/tone_record.h"
#include "plugins/Medivo/control_ids.h"
#include "plugins/Medivo/operator.h"

namespace tonvale::medivo {
namespace {

// Strength, radius, adaptation and midtones have no controls and no effect.
void FillDefaultParams() {
    // Set member by member, so strength, radius, adaptation and midtones keep what the record
    // already holds.
    ToneParams& params = CurrentParams<ToneParams>();
    params.luminosity = 0.01f;
    params.saturation = 0.2f;
    params.contrast = 0;
    params.highlights = 0;
    params.shadows = 0;
    params.gamma = 1;
    params.ignS = 0;
}

// For the saturation, in place of the kSaturationScale that other plugins use.
constexpr Scale kTenths = {.low = 0, .high = 100, .step = 0.1f, .openingFactor = 10, .lowestNumber = -100};

// A row finds its value by byte offset, so the offsets must be taken from the type that
// kToneRecord describes.
constexpr SliderRow kSliders[] = {
    {offsetof(ToneParams, luminosity), ID_LUMINOSITY_NUMBER, ID_LUMINOSITY_SLIDER, kWholeLuminosity},
    {offsetof(ToneParams, saturation), ID_SATURATION_NUMBER, ID_SATURATION_SLIDER, kTenths},
    {offsetof(ToneParams, contrast), ID_CONTRAST_NUMBER, ID_CONTRAST_SLIDER, kSignedPercent},
    {offsetof(ToneParams, highlights), ID_HIGHLIGHTS_NUMBER, ID_HIGHLIGHTS_SLIDER, kSignedPercent},
    {offsetof(ToneParams, shadows), ID_SHADOWS_NUMBER, ID_SHADOWS_SLIDER, kSignedPercent},
};

constexpr GammaRow kGamma = {offsetof(ToneParams, gamma), ID_GAMMA_NUMBER, ID_GAMMA_SLIDER};

template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    ToneParams& params = CurrentParams<ToneParams>();
    // This must come before MapTones, and it works on the record itself through the reference, not
    // on a copy.
    ReplaceZeroLuminosity(params.luminosity);
    MapTones<Sample>({width, height, samples}, params);
}

}  // namespace

extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204905",
    .record = kToneRecord,
    .FillDefaultParams = FillDefaultParams,
    .dialog = {"MEDIVODIALOG", kSliders, kGamma},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, ProcessRgb<float>},
    .variants = {.estimateSideCap = 256},
};

}  // namespace tonvale::medivo
