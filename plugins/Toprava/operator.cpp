#include "plugins/Toprava/operator.h"

#include <cmath>

#include "framework/samples.h"
#include "platform/image_modes.h"

namespace tonvale::toprava {
namespace {

template <class Action>
void ForEachRow(const Tile& tile, Action action) {
    WithSamples(tile.depth, tile.data, [&](auto* first) {
        for (int32_t y = 0; y < tile.rect.Height(); ++y) {
            action(std::span(RowAt(first, tile.rowBytes, y), 3 * tile.rect.Width()));
        }
    });
}

}  // namespace

void AccumulateTileStatistics(const Tile& tile, float& brightestMean) {
    ForEachRow(tile, [&](auto row) {
        float brightest = brightestMean;
        for (size_t i = 0; i < row.size(); i += 3) {
            const float mean = (float(row[i]) + float(row[i + 1]) + float(row[i + 2])) * 0.33333334f;
            // Dividing by an infinite mean would turn the whole image black.
            if (mean > brightest && std::isfinite(mean)) brightest = mean;
        }
        brightestMean = brightest;
    });
}

void ScaleTileByMaximum(const Tile& tile, float brightestMean) {
    if (brightestMean == 0) return;
    ForEachRow(tile, [brightestMean]<class Sample>(std::span<Sample> row) {
        for (Sample& sample : row) {
            // What came as NaN or infinite goes back that way; nothing else may overflow.
            const Sample scaled = ToSample<Sample>(float(sample) / brightestMean);
            sample = std::isfinite(sample) ? scaled : sample;
        }
    });
}

}  // namespace tonvale::toprava
