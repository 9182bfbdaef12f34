// A plug-in, as data: all that the framework needs to know of one. Each plugins/<Name>/plugin.cpp defines one.
#pragma once

#include <optional>
#include <span>

#include "framework/rows.h"
#include "platform/host_abi.h"

namespace tonvale {

// Rewrites a non-empty InterleavedRgb image in place, by the settings in currentParams. A refused allocation throws.
template <class Sample>
using RgbOperator = void (*)(int32_t width, int32_t height, Sample* samples);

struct RgbOperators {
    RgbOperator<uint8_t> ProcessRgb8;
    RgbOperator<uint16_t> ProcessRgb16;
    RgbOperator<float> ProcessRgb32;  // Null if the plug-in takes no float images.
};

struct SavedField {
    uint32_t key;
    Field field;
};

// The parameter record that a plug-in keeps in the host's `parameters` handle.
struct RecordLayout {
    int32_t size;
    std::span<const SavedField> savedFields;  // In the order of loading, which stops at the first missing key.
    size_t ignSOffset;
};

struct DialogLayout {
    const char* templateName;
    std::span<const SliderRow> sliders;
    std::optional<GammaRow> gamma = {};
    std::optional<ChoiceRow> choice = {};
};

// Where a plug-in departs from the usual.
struct Variants {
    int32_t estimateSideCap = INT32_MAX;              // Prepare's memory estimate counts no side as longer than this.
    bool reportsOperatorProgress = false;             // Two more steps of the host's progress, around the operator.
    bool previewsLoadedSettings = false;              // The first preview comes before the dialog rounds the settings.
    bool movesProgressBar = false;                    // The dialog's own bar follows each preview after the first.
    double floatPreviewWhite = 255;                   // A float preview shows 255 from this level up.
    std::optional<RgbOperators> finalOperators = {};  // For a final render that differs from the preview's.
};

struct Plugin {
    const char* settingsKey;
    RecordLayout record;
    void (*FillDefaultParams)();
    DialogLayout dialog;
    RgbOperators operators;
    Variants variants = {};
};

// The body of PluginMain: answers one selector on behalf of `plugin`.
void RunSelector(const Plugin& plugin, int16_t selector, void* record, intptr_t* data, int16_t* result) noexcept;

}  // namespace tonvale
