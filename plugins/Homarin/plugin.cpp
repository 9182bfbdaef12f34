/*
 * Describes the operator to the framework as a table of defaults, dialog rows and one entry point
 * for each sample type, which meet in the current ToneParams record.
 */
#include "framework/records.h"
#include "framework/tone_record.h"
#include "framework/tone_rows.h"
#include "plugins/Homarin/operator.h"

namespace tonvale::homarin {
namespace {

void FillDefaultParams() {
    // The whole record is replaced, so a member that is not named here goes back to its initial
    // value.
    CurrentParams<ToneParams>() = {
        .luminosity = 0,
        .saturation = 1,
        .strength = 0.5f,
        .radius = 0.5f,
        .adaptation = 0.05f,
        .contrast = 0,
        .highlights = 0,
        .shadows = 0,
        .midtones = 0,
        .gamma = 1,
    };
}

template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    // The preview step goes in as the scale, and so multiplies the reach of the local average.
    MapTones<Sample>({width, height, samples}, CurrentParams<ToneParams>(), PreviewStep());
}

}  // namespace

extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204910",
    .record = kToneRecord,
    .FillDefaultParams = FillDefaultParams,
    .dialog = {"HOMARINDIALOG", kToneSliders, kToneGamma},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, ProcessRgb<float>},
    .variants = {.reportsOperatorProgress = true},
};

}  // namespace tonvale::homarin
