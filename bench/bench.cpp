// Times what each plug-in does to the pixels in a final render, without the host's copying, and measures its working
// memory. Machines differ, so the unit is measured too: a yardstick is one pow() for each pixel.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include "bench/scene.h"
#include "framework/render.h"
#include "platform/image_modes.h"
#include "plugins/Sorvaly/operator.h"
#include "plugins/Toprava/operator.h"
#include "tests/support/heap.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

// The top left corner of kRect is (0, 0), so the far edges are the sides: 2000 × 3000 gives
// 6,000,000 pixels.
constexpr int32_t kPixels = kRect.bottom * kRect.right;

// Written by Yardstick and read by Measure. It stays 0 if the yardstick is filtered out of a run,
// and Measure then leaves its counter out.
double yardstickSeconds = 0;

template <class Work>
double SecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The clock surrounds the library's whole loop, so dividing by the iterations gives the seconds
// for one pass over the picture. If the library calls this again with another iteration count, the
// last call's figure stands.
void Yardstick(benchmark::State& state) {
    const double seconds = SecondsFor([&] {
        for (auto _ : state) {
            for (int32_t i = 0; i < kPixels; ++i) {
                // The base climbs evenly from 0.001 at i = 0 to 1 at the last pixel. Without
                // DoNotOptimize the unused powers could be dropped and the loop would time
                // nothing.
                benchmark::DoNotOptimize(std::pow(0.001 + i * (0.999 / (kPixels - 1)), 1.1));
            }
        }
    });
    yardstickSeconds = seconds / double(state.iterations());
}

std::vector<std::byte> SceneSamples(int32_t depth) {
    const Document scene = NoisyScene(depth);
    std::vector<std::byte> bytes(scene.samples.size() * depth / 8);
    WithSamples(depth, bytes.data(), [&]<class Sample>(Sample* out) {
        for (const float sample : scene.samples) *out++ = Sample(sample);
    });
    return bytes;
}

void Measure(benchmark::State& state, int32_t depth, const std::function<void(void* data, int32_t rowBytes)>& render) {
    const std::vector<std::byte> original = SceneSamples(depth);
    std::vector<std::byte> image(original.size());
    // Lowers the peak to what is live now. Both image buffers already exist, so they fall into the
    // baseline: a peak 24,000,000 bytes above it reports 4 bytes per pixel.
    const size_t idleBytes = heap::peakBytes = heap::liveBytes;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The render works in place, so each iteration must start from the original again. The
        // copy is made with the library's timer paused.
        std::memcpy(image.data(), original.data(), image.size());
        state.ResumeTiming();
        // Timed separately from the library, because the yardsticks counter needs the seconds as a
        // number here. A row is 3000 pixels of three samples, so 18,000 bytes at depth 16.
        seconds += SecondsFor([&] { render(image.data(), kRect.right * 3 * depth / 8); });
    }
    state.counters["bytes_per_pixel"] = double(heap::peakBytes - idleBytes) / kPixels;
    if (yardstickSeconds > 0) state.counters["yardsticks"] = seconds / double(state.iterations()) / yardstickSeconds;
}

void MeasureToprava(benchmark::State& state, int32_t depth) {
    Measure(state, depth, [depth](void* data, int32_t rowBytes) {
        // The whole picture is a single tile. The mean starts again from 0 for each render and
        // goes from the first pass to the second, so the order of the two calls matters.
        const toprava::Tile tile = {data, kRect, rowBytes, depth};
        float brightestMean = 0;
        toprava::AccumulateTileStatistics(tile, brightestMean);
        toprava::ScaleTileByMaximum(tile, brightestMean);
    });
}

// Measures from inside a run on a token document, where the settings are locked and at their defaults.
void MeasureOperator(benchmark::State& state, const Filter& filter, int32_t depth, void (*edit)()) {
    Render(filter, Document(1, 1, depth), [&] {
        // The edit has to come after Render has set up the run and before Measure starts, so that
        // every timed iteration sees the same settings.
        edit();
        currentState->previewScale = 6;
        Measure(state, depth, [](void* data, int32_t rowBytes) { RunOperator(data, kRect, rowBytes); });
    });
}

void UseWidestGlow() {
    auto& params = CurrentParams<sorvaly::GlowParams>();
    params.radiusX = params.radiusY = sorvaly::kLargestRadius;
}

// Works only inside a run, on a plug-in whose dialog has a gamma control. RegisterAll pairs it
// with plug-ins at depth 32.
void UseGamma() { CurrentSetting(currentPlugin->dialog.gamma->field) = 2.2f; }

void RegisterAll() {
    // Registered first so that yardstickSeconds is known by the time the filters' benchmarks
    // divide by it.
    benchmark::RegisterBenchmark("Yardstick", Yardstick);
    for (const Filter& filter : kSuite) {
        for (const int32_t depth : filter.Depths()) {
            const std::string name = filter.name + "/" + std::to_string(depth);
            if (filter.plugin) {
                benchmark::RegisterBenchmark(name.c_str(), MeasureOperator, filter, depth, [] {});
            } else {
                benchmark::RegisterBenchmark(name.c_str(), MeasureToprava, depth);
            }
            if (filter.plugin == kSorvaly.plugin) {
                benchmark::RegisterBenchmark((name + "/radii:256").c_str(), MeasureOperator, filter, depth,
                                             UseWidestGlow);
            }
            if (filter.plugin && depth == 32) {
                benchmark::RegisterBenchmark((name + "/gamma:2.2").c_str(), MeasureOperator, filter, depth, UseGamma);
            }
        }
    }
}

}  // namespace
}  // namespace tonvale::test

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows, so whatever is left is a mistake and ends the
    // program before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tonvale::test::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
