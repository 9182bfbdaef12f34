// Toprava: one factor for the whole image, which brings its brightest pixel to white. It works a tile at a time.
#pragma once

#include "platform/host_abi.h"

namespace tonvale::toprava {

// Pixels R, G, B as the host delivered them. With a depth other than 8, 16 or 32 they are passed over.
struct Tile {
    void* data;
    VRect rect;
    int32_t rowBytes;
    int32_t depth;
};

// Raises `brightestMean` to the largest mean of a pixel's raw samples.
void AccumulateTileStatistics(const Tile& tile, float& brightestMean);

// A `brightestMean` of 0 leaves the tile as it is.
void ScaleTileByMaximum(const Tile& tile, float brightestMean);

}  // namespace tonvale::toprava
