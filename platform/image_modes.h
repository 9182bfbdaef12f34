// What the host's image modes and depths imply.
#pragma once

#include "platform/host_abi.h"

namespace tonvale {

// The 8-bit counterpart of a deep mode.
constexpr int32_t MapDisplayMode(int16_t mode) {
    switch (mode) {
        case kModeGray16:
        case kModeGray32: return kModeGrayscale;
        case kModeRGB48:
        case kModeRGB96: return kModeRGBColor;
        case kModeLab48: return kModeLabColor;
        case kModeCMYK64: return kModeCMYKColor;
        case kModeDeepMultichannel: return kModeMultichannel;
        case kModeDuotone16: return kModeDuotone;
        default: return mode;
    }
}

// A multichannel image has as many colour planes as it has `channels`.
constexpr int32_t CountColorPlanes(int16_t mode, int32_t channels) {
    switch (MapDisplayMode(mode)) {
        case kModeRGBColor:
        case kModeHSLColor:
        case kModeHSBColor:
        case kModeLabColor: return 3;
        case kModeCMYKColor: return 4;
        case kModeMultichannel: return channels;
        default: return 1;
    }
}

// Calls `action` with `data` as a pointer to the samples of that depth. An unknown depth does nothing.
template <class Action>
void WithSamples(int32_t depth, void* data, Action&& action) {
    switch (depth) {
        case 8: return action(static_cast<uint8_t*>(data));
        case 16: return action(static_cast<uint16_t*>(data));
        case 32: return action(static_cast<float*>(data));
    }
}

// Row `y` of pixels that the host has delivered, whose rows may be padded.
template <class Sample>
Sample* RowAt(Sample* first, int32_t rowBytes, int32_t y) {
    return reinterpret_cast<Sample*>(reinterpret_cast<char*>(first) + intptr_t{rowBytes} * y);
}

}  // namespace tonvale
