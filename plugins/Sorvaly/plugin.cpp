/*
 * Ties the glow to its dialog, its saved settings and the host's sample types. One GlowParams
 * record joins them: the save table and the dialog rows address its members by byte offset, and
 * ProcessRgb passes it to AddGlow as it stands.
 */
#include "framework/records.h"
#include "plugins/Sorvaly/control_ids.h"
#include "plugins/Sorvaly/operator.h"

namespace tonvale::sorvaly {
namespace {

void FillDefaultParams() {
    // With these values the glow is a blurred grey copy, since the saturation is 0, screened on at
    // half opacity. The member ignS is not named and takes its initial 0.
    CurrentParams<GlowParams>() = {
        .brightness = 0,
        .contrast = 0,
        .hue = 0,
        .saturation = 0,
        .opacity = 0.5f,
        .radiusX = 32,
        .radiusY = 32,
        .sharpness = 0,
        .blendMode = float{kScreen},
    };
}

// The key identifies a member in the saved settings, so the table need not follow the order of the
// struct. ignS is not listed, as the record takes its offset separately.
constexpr SavedField kSavedFields[] = {
    {FourCC("brgt"), offsetof(GlowParams, brightness)}, {FourCC("cont"), offsetof(GlowParams, contrast)},
    {FourCC("mhue"), offsetof(GlowParams, hue)},        {FourCC("mode"), offsetof(GlowParams, blendMode)},
    {FourCC("opac"), offsetof(GlowParams, opacity)},    {FourCC("satu"), offsetof(GlowParams, saturation)},
    {FourCC("shrp"), offsetof(GlowParams, sharpness)},  {FourCC("xrad"), offsetof(GlowParams, radiusX)},
    {FourCC("yrad"), offsetof(GlowParams, radiusY)},
};

// From 351 to 360 the glow keeps its hue, because RotateHue returns early.
constexpr Scale kDegrees = {.low = 0, .high = 360, .step = 1, .openingFactor = 1};
// AddGlow clamps to the same constant, so slider and filter agree on the largest radius.
constexpr Scale kPixels = {.low = 0, .high = kLargestRadius, .step = 1, .openingFactor = 1};

constexpr SliderRow kSliders[] = {
    {offsetof(GlowParams, brightness), ID_BRIGHTNESS_NUMBER, ID_BRIGHTNESS_SLIDER, OpeningAt(100, kSignedPercent)},
    {offsetof(GlowParams, contrast), ID_CONTRAST_NUMBER, ID_CONTRAST_SLIDER, OpeningAt(100, kSignedPercent)},
    {offsetof(GlowParams, hue), ID_HUE_NUMBER, ID_HUE_SLIDER, kDegrees},
    {offsetof(GlowParams, saturation), ID_SATURATION_NUMBER, ID_SATURATION_SLIDER, kSaturationScale},
    {offsetof(GlowParams, opacity), ID_OPACITY_NUMBER, ID_OPACITY_SLIDER, OpeningAt(100, kPercent)},
    {offsetof(GlowParams, radiusX), ID_RADIUS_X_NUMBER, ID_RADIUS_X_SLIDER, kPixels},
    {offsetof(GlowParams, radiusY), ID_RADIUS_Y_NUMBER, ID_RADIUS_Y_SLIDER, kPixels},
    {offsetof(GlowParams, sharpness), ID_SHARPNESS_NUMBER, ID_SHARPNESS_SLIDER, OpeningAt(100, kPercent)},
};

// In the order of BlendMode.
constexpr const char* kModeNames[] = {"Screen", "Multiply", "Overlay", "Additive", "Subtractive"};
// The position in the list serves as the mode, so a new name needs its BlendMode at the same
// place, and a rule in BlendGlow.
constexpr ChoiceRow kMode = {offsetof(GlowParams, blendMode), ID_MODE_LIST, kModeNames};

template <class Sample>
void ProcessRgb(int32_t width, int32_t height, Sample* samples) {
    AddGlow<Sample>({width, height, samples}, CurrentParams<GlowParams>());
}

}  // namespace

// There is no entry for float samples, because AddGlow is instantiated for 8 and 16 bits and
// GlowTraits has no float version.
extern constexpr Plugin plugin = {
    .settingsKey = "d9543b0c-3c91-11d4-97bc-00b0d0204999",
    .record = {sizeof(GlowParams), kSavedFields, offsetof(GlowParams, ignS)},
    .FillDefaultParams = FillDefaultParams,
    .dialog = {.templateName = "SORVALYDIALOG", .sliders = kSliders, .choice = kMode},
    .operators = {ProcessRgb<uint8_t>, ProcessRgb<uint16_t>, nullptr},
};

}  // namespace tonvale::sorvaly
