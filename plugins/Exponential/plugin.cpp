/*
 * Describes the plug-in to the framework through one constant, `plugin`, which gathers the
 * defaults, the saved fields, the dialog's rows and a ProcessRgb for each sample type. The
 * defaults and ProcessRgb work on the ExponentialParams that CurrentParams gives, and the tables
 * name its fields by offset. A new parameter therefore needs a default, a slider row and, if it is
 * to be saved, a saved field.
 */
#include "framework/adjustments.h"
#include "framework/records.h"
#include "plugins/Exponential/control_ids.h"
#include "plugins/Exponential/operator.h"

namespace tonvale::exponential {
namespace {

// ignS is not named here, so the assignment sets it back to its own default of 0.
void FillDefaultParams() {
    CurrentParams<ExponentialParams>() = {
        .luminosity = 1,
        .saturation = 1,
        .adaptation = 1,
        .contrast = 0,
        .highlights = 0,
        .shadows = 0,
        .midtones = 0,
        .gamma = 1,
    };
}

// These seven are all floats. The single byte ignS is handed over separately, in the record of
// `plugin`, and gamma is in neither.
constexpr SavedField kSavedFields[] = {
    {FourCC("lumi"), offsetof(ExponentialParams, luminosity)},
    {FourCC("satu"), offsetof(ExponentialParams, saturation)},
    {FourCC("adap"), offsetof(ExponentialParams, adaptation)},
    {FourCC("cont"), offsetof(ExponentialParams, contrast)},
    {FourCC("high"), offsetof(ExponentialParams, highlights)},
    {FourCC("shad"), offsetof(ExponentialParams, shadows)},
    {FourCC("mids"), offsetof(ExponentialParams, midtones)},
};

// Widening 0.2f keeps the float's rounding, so the factor is about 20.0000003 and not exactly 20.
constexpr Scale kTwentieths = {.low = 0, .high = 100, .step = 0.05f, .openingFactor = double{0.2f} * 100};

constexpr SliderRow kSliders[] = {
    {offsetof(ExponentialParams, luminosity), ID_LUMINOSITY_NUMBER, ID_LUMINOSITY_SLIDER, kWholeLuminosity},
    {offsetof(ExponentialParams, saturation), ID_SATURATION_NUMBER, ID_SATURATION_SLIDER, kTwentieths},
    {offsetof(ExponentialParams, adaptation), ID_ADAPTATION_NUMBER, ID_ADAPTATION_SLIDER, OpeningAt(100, kPercent)},
    {offsetof(ExponentialParams, contrast), ID_CONTRAST_NUMBER, ID_CONTRAST_SLIDER, OpeningAt(100, kSignedPercent)},
    {offsetof(ExponentialParams, highlights), ID_HIGHLIGHTS_NUMBER, ID_HIGHLIGHTS_SLIDER,
     OpeningAt(100, kSignedPercent)},
    {offsetof(ExponentialParams, shadows), ID_SHADOWS_NUMBER, ID_SHADOWS_SLIDER, OpeningAt(100, kSignedPercent)},
    {offsetof(ExponentialParams, midtones), ID_MIDTONES_NUMBER, ID_MIDTONES_SLIDER, OpeningAt(100, kSignedPercent)},
};

constexpr GammaRow kGamma = {offsetof(ExponentialParams, gamma), ID_GAMMA_NUMBER, ID_GAMMA_SLIDER};

template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    // A reference to the current parameters, not a copy, so a change made here outlasts the call.
    ExponentialParams& params = CurrentParams<ExponentialParams>();
    // Has to come first, because MapTones must not be given a luminosity of 0.
    ReplaceZeroLuminosity(params.luminosity);
    MapTones<Sample>({width, height, samples}, params);
}

}  // namespace

// Without `extern`, a constexpr variable would be private to this file and could not be linked to
// from outside.
extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204901",
    .record = {sizeof(ExponentialParams), kSavedFields, offsetof(ExponentialParams, ignS)},
    .FillDefaultParams = FillDefaultParams,
    .dialog = {"DIALOG", kSliders, kGamma},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, ProcessRgb<float>},
    .variants = {.estimateSideCap = 256, .previewsLoadedSettings = true},
};

}  // namespace tonvale::exponential
