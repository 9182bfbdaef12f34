// Sorvaly: a glow. A recoloured, blurred copy of the image is blended back onto it, on the raw sample values.
#pragma once

#include "framework/samples.h"

namespace tonvale::sorvaly {

enum BlendMode { kScreen, kMultiply, kOverlay, kAdditive, kSubtractive };

struct GlowParams {
    float brightness;
    float contrast;
    float hue;  // Degrees.
    float saturation;
    float opacity;
    float radiusX;  // Pixels, of the preview as of the document.
    float radiusY;
    float sharpness;   // Of the image, not of the glow.
    float blendMode;   // A BlendMode; any other value leaves the glow out.
    uint8_t ignS = 0;  // Saved and loaded, and otherwise unused.
};

constexpr int32_t kLargestRadius = 256;

template <class Sample>
void AddGlow(InterleavedRgb<Sample> image, const GlowParams& params);

}  // namespace tonvale::sorvaly
