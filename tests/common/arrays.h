// Arrays live in a host's memory, so their tests need one.
#pragma once

#include "common/array2d.h"
#include "host/services.h"
#include "platform/host_call.h"
#include "tests/support/pictures.h"

namespace tonvale::test {

// Used as a fixture, it installs its services before the test body runs and outlives the arrays
// made there, which are released through the same host.
struct HostMemory {
    HostMemory() {
        host::callbackTarget<host::Services> = &services;
        basicSuite = &services.basicSuite;
    }

    host::Services services;
};

template <class Function>
Array2DPtr ArrayFrom(int32_t cols, int32_t rows, Function function) {
    Array2DPtr array = MakeArray2D(cols, rows);
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < cols; ++x) array->getElement(x, y) = float(function(x, y));
    }
    return array;
}

// Takes the row count from the number of values, row by row: 12 values in 4 columns make 3 rows.
// The count should be a multiple of cols, since the division drops a remainder.
inline Array2DPtr ArrayOf(int32_t cols, const Samples& values) {
    return ArrayFrom(cols, int32_t(values.size()) / cols, [&](int32_t x, int32_t y) { return values[x + y * cols]; });
}

inline Samples ValuesOf(const Array2D& array) { return {Elements(array).begin(), Elements(array).end()}; }

}  // namespace tonvale::test
