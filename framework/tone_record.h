// How ToneParams is kept and saved.
#pragma once

#include "framework/plugin.h"
#include "framework/tone_params.h"

namespace tonvale {

// Loading and saving walk these same pairs, so after a key is changed, a value saved under the old
// one is no longer asked for. The fields listed here must be floats.
inline constexpr SavedField kSavedToneFields[] = {
    {FourCC("lumi"), offsetof(ToneParams, luminosity)}, {FourCC("satu"), offsetof(ToneParams, saturation)},
    {FourCC("adap"), offsetof(ToneParams, adaptation)}, {FourCC("cont"), offsetof(ToneParams, contrast)},
    {FourCC("high"), offsetof(ToneParams, highlights)}, {FourCC("shad"), offsetof(ToneParams, shadows)},
    {FourCC("mids"), offsetof(ToneParams, midtones)},   {FourCC("radi"), offsetof(ToneParams, radius)},
    {FourCC("strg"), offsetof(ToneParams, strength)},
};

// ignS has an offset of its own because it is saved as a Boolean.
constexpr RecordLayout kToneRecord = {sizeof(ToneParams), kSavedToneFields, offsetof(ToneParams, ignS)};

}  // namespace tonvale
