#include "framework/rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/numeric.h"

namespace tonvale {

int32_t Scale::Clamp(int32_t number) const { return std::clamp(number, lowestNumber, high); }

float Scale::ValueOf(int32_t number) const { return float(Clamp(number)) * step; }

int32_t Scale::NumberOf(float value) const {
    // Truncation alone would lose a step at each opening, as position × step often rounds down.
    for (int32_t position = low; position <= high; ++position) {
        if (ValueOf(position) == value) return position;
    }
    return TruncateClamp(std::isnan(value) ? 0 : value * openingFactor, lowestNumber, high);
}

std::string FormatGamma(float gamma) {
    if (gamma == 1) return "1.00";  // Whatever the host's locale.
    char text[64];
    std::snprintf(text, sizeof text, "%f", gamma);
    return std::string(text).substr(0, 4);
}

}  // namespace tonvale
