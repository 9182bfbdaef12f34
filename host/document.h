// A picture as the stand-in host keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tonvale::host {

// A float holds a sample of any depth exactly, so one type serves all three.
struct Document {
    Document(int32_t columns, int32_t rows, int32_t bits, int32_t planeCount = 3)
        : width(columns), height(rows), depth(bits), planes(planeCount), samples(size_t(columns) * rows * planeCount) {}

    float White() const { return depth == 8 ? 255.0f : depth == 16 ? 32768.0f : 1.0f; }
    size_t Index(int32_t x, int32_t y, int32_t plane) const { return (size_t(y) * width + x) * planes + plane; }
    float& At(int32_t x, int32_t y, int32_t plane) { return samples[Index(x, y, plane)]; }
    float At(int32_t x, int32_t y, int32_t plane) const { return samples[Index(x, y, plane)]; }
    bool operator==(const Document&) const = default;

    int32_t width;
    int32_t height;
    int32_t depth;
    int32_t planes;
    std::vector<float> samples;  // Interleaved, top row first, from 0 to White().
};

// White stays white. Integer depths round, and clip whatever lies beyond it.
Document ConvertDepth(Document document, int32_t depth);

}  // namespace tonvale::host
