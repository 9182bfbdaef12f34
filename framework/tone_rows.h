// The rows of a dialog that shows all of ToneParams.
#pragma once

#include <array>

#include "framework/rows.h"
#include "framework/tone_control_ids.h"
#include "framework/tone_params.h"

namespace tonvale {

// Joins each float of the record to its two controls. The rows need not follow the record's order,
// as the offset alone ties them to it. On the fixed scales a step is 0.01, so position 25 stands
// for 0.25; luminosity and saturation take the caller's scale.
constexpr std::array<SliderRow, 9> ToneSliders(Scale luminosity, Scale saturation) {
    return {{
        {offsetof(ToneParams, luminosity), ID_LUMINOSITY_NUMBER, ID_LUMINOSITY_SLIDER, luminosity},
        {offsetof(ToneParams, saturation), ID_SATURATION_NUMBER, ID_SATURATION_SLIDER, saturation},
        {offsetof(ToneParams, strength), ID_STRENGTH_NUMBER, ID_STRENGTH_SLIDER, kPercent},
        {offsetof(ToneParams, adaptation), ID_ADAPTATION_NUMBER, ID_ADAPTATION_SLIDER, kPercent},
        {offsetof(ToneParams, contrast), ID_CONTRAST_NUMBER, ID_CONTRAST_SLIDER, kSignedPercent},
        {offsetof(ToneParams, highlights), ID_HIGHLIGHTS_NUMBER, ID_HIGHLIGHTS_SLIDER, kSignedPercent},
        {offsetof(ToneParams, shadows), ID_SHADOWS_NUMBER, ID_SHADOWS_SLIDER, kSignedPercent},
        {offsetof(ToneParams, midtones), ID_MIDTONES_NUMBER, ID_MIDTONES_SLIDER, kSignedPercent},
        {offsetof(ToneParams, radius), ID_RADIUS_NUMBER, ID_RADIUS_SLIDER, kPercent},
    }};
}

// Here a step of saturation is 0.02, so position 50 stands for 1 and position 100 for 2.
inline constexpr auto kToneSliders = ToneSliders(kSignedPercent, kSaturationScale);
// Gamma is kept out of the array because its row has a fixed scale and shows the value itself:
// position 150 stands for 1.5.
constexpr GammaRow kToneGamma = {offsetof(ToneParams, gamma), ID_GAMMA_NUMBER, ID_GAMMA_SLIDER};

}  // namespace tonvale
