/*
 * Describes Vendrel to the framework through one constant table of its settings key, record,
 * defaults, dialog and operators. ProcessRgb joins the two sides, passing the current parameters
 * to MapTones.
 */
#include "framework/records.h"
#include "framework/tone_record.h"
#include "framework/tone_rows.h"
#include "plugins/Vendrel/operator.h"

namespace tonvale::vendrel {
namespace {

// The dialog calls the adaptation "Micro".
void FillDefaultParams() {
    // Assigns the whole struct, so a field left out of this list would be reset too, not kept.
    CurrentParams<ToneParams>() = {
        .luminosity = 0.2f,
        .saturation = 0.5f,
        .strength = 0.5f,
        .radius = 0.2f,
        .adaptation = 0.8f,
        .contrast = 0,
        .highlights = 0.2f,
        .shadows = -0.2f,
        .midtones = 0,
        .gamma = 1,
    };
}

template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    MapTones<Sample>({width, height, samples}, CurrentParams<ToneParams>());
}

}  // namespace

// Without extern, a constexpr variable would have internal linkage and other sources could not
// refer to it.
extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204903",
    .record = kToneRecord,
    .FillDefaultParams = FillDefaultParams,
    .dialog = {"VENDRELDIALOG", kToneSliders, kToneGamma},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, ProcessRgb<float>},
};

}  // namespace tonvale::vendrel
