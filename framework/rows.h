// The rows of a settings dialog, and the rules between a setting's value and the number that shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tonvale {

// A float of a plug-in's parameter record, by its offsetof.
using Field = size_t;

struct Scale {
    int32_t low;  // The slider's range.
    int32_t high;
    float step;            // A number stands for number × step.
    double openingFactor;  // A value that no slider position stores opens at trunc(value × openingFactor).
    int32_t pageSize = 5;
    int32_t lowestNumber = low;  // A stored setting may be allowed further down than its slider goes.

    int32_t Clamp(int32_t number) const;
    float ValueOf(int32_t number) const;

    // The number that a dialog opens with. What a slider stored comes back at the same position.
    int32_t NumberOf(float value) const;
};

constexpr Scale kPercent = {.low = 0, .high = 100, .step = 0.01f, .openingFactor = 101};
constexpr Scale kSignedPercent = {.low = -100, .high = 100, .step = 0.01f, .openingFactor = 101};
constexpr Scale kSaturationScale = {.low = 0, .high = 100, .step = 0.02f, .openingFactor = 50};
constexpr Scale kWholeLuminosity = {.low = -10, .high = 10, .step = 1, .openingFactor = 1, .pageSize = 1};

constexpr Scale OpeningAt(double openingFactor, Scale scale) {
    scale.openingFactor = openingFactor;
    return scale;
}

// A slider and the read-only number beside it.
struct SliderRow {
    Field field;
    int numberId;
    int sliderId;
    Scale scale;
};

// Gamma shows its value instead of a number. Opening the dialog leaves the value alone, and the slider at 1.00.
struct GammaRow {
    static constexpr Scale kScale = {.low = 0, .high = 1000, .step = 0.01f, .openingFactor = 100};
    static constexpr int32_t kStartPosition = 100;

    Field field;
    int numberId;
    int sliderId;
};

// The first four characters of the value: "1.50", "10.0".
std::string FormatGamma(float gamma);

// A list whose chosen index is the value.
struct ChoiceRow {
    Field field;
    int listId;
    std::span<const char* const> items;
};

}  // namespace tonvale
