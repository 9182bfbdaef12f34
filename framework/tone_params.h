// The parameter record that most of the tone operators share. Each gives the settings its own meaning.
#pragma once

#include <cstdint>

namespace tonvale {

struct ToneParams {
    float luminosity;
    float saturation;
    float strength;
    float radius;
    float adaptation;
    float contrast;
    float highlights;
    float shadows;
    float midtones;
    float gamma;       // Never saved.
    uint8_t ignS = 0;  // Saved and loaded, and otherwise unused.
};

}  // namespace tonvale
