// A two-dimensional array of floats, in the host's memory.
#pragma once

#include <memory>
#include <span>

#include "platform/memory.h"

namespace tonvale {

// Element (col, row) is number col + row × getCols() of one contiguous block. No accessor checks its arguments.
class Array2D {
public:
    virtual int32_t getCols() const = 0;
    virtual int32_t getRows() const = 0;
    virtual const float& getElement(int32_t index) const = 0;
    virtual float& getElement(int32_t index) = 0;
    virtual const float& getElement(int32_t col, int32_t row) const = 0;
    virtual float& getElement(int32_t col, int32_t row) = 0;
    virtual ~Array2D() = default;
};

// Its elements start uninitialised. Throws HostError if the host refuses the object or its storage.
class Array2DImpl final : public Array2D {
public:
    Array2DImpl(int32_t colCount, int32_t rowCount) : data(Area(colCount, rowCount)), cols(colCount), rows(rowCount) {}

    static void* operator new(size_t bytes) { return AllocateHostBlock(bytes); }
    static void operator delete(void* block) { ReleaseHostBlock(block); }

    int32_t getCols() const override { return cols; }
    int32_t getRows() const override { return rows; }
    const float& getElement(int32_t index) const override { return data[index]; }
    float& getElement(int32_t index) override { return data[index]; }
    const float& getElement(int32_t col, int32_t row) const override { return data[col + row * cols]; }
    float& getElement(int32_t col, int32_t row) override { return data[col + row * cols]; }

private:
    const HostArray<float> data;
    const int32_t cols;
    const int32_t rows;
};

using Array2DPtr = std::unique_ptr<Array2D>;

Array2DPtr MakeArray2D(int32_t cols, int32_t rows);
Array2DPtr MakeArray2DLike(const Array2D& model);

// The storage itself, for loops that cannot afford a virtual call for each element.
template <class Array>
auto Elements(Array& array) {
    const auto count = size_t(Area(array.getCols(), array.getRows()));
    return std::span(count > 0 ? &array.getElement(0) : nullptr, count);
}

template <class Array>
auto* Row(Array& array, int32_t row) {
    return &array.getElement(0, row);
}

// The two must have the same dimensions.
void CopyElements(const Array2D* from, Array2D* to);

void FillElements(Array2D* array, float value);

}  // namespace tonvale
