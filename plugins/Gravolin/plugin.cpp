#include "framework/dialog.h"
#include "framework/records.h"
#include "framework/tone_record.h"
#include "framework/tone_rows.h"
#include "plugins/Gravolin/operator.h"

namespace tonvale::gravolin {
namespace {

// The dialog calls the radius "Micro" and the adaptation "Soft Light".
void FillDefaultParams() {
    CurrentParams<ToneParams>() = {
        .luminosity = 0.2f,
        .saturation = 0.6f,
        .strength = 1,
        .radius = 0.3f,
        .adaptation = 0.4f,
        .contrast = 0,
        .highlights = 0.05f,
        .shadows = -0.05f,
        .midtones = 0,
        .gamma = 1,
    };
}

constexpr auto kSliders = ToneSliders(kSignedPercent, OpeningAt(51, kSaturationScale));

// The preview is always mapped at its own size, and moves the progress bar.
template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    MapTones<Sample>({width, height, samples}, GravolinSettings(CurrentParams<ToneParams>()), SetProgressBar);
}

// The final render comes after the dialog, when there is no bar to move.
template <class Sample>
void RenderRgb(int32_t width, int32_t height, Sample* samples) {
    MapTonesBounded<Sample>({width, height, samples}, GravolinSettings(CurrentParams<ToneParams>()));
}

}  // namespace

extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204902",
    .record = kToneRecord,
    .FillDefaultParams = FillDefaultParams,
    .dialog = {"GRAVOLINDIALOG", kSliders, kToneGamma},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, ProcessRgb<float>},
    .variants =
        {
            .movesProgressBar = true,
            .floatPreviewWhite = 254.5,
            .finalOperators = RgbOperators{RenderRgb<uint8_t>, RenderRgb<uint16_t>, RenderRgb<float>},
        },
};

}  // namespace tonvale::gravolin
