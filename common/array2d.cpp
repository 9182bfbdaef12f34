/*
 * Makes float arrays and copies or fills them as flat spans, which avoids a virtual call for each
 * element.
 */
#include "common/array2d.h"

#include <algorithm>
#include <cassert>

namespace tonvale {

Array2DPtr MakeArray2D(int32_t cols, int32_t rows) { return std::make_unique<Array2DImpl>(cols, rows); }

Array2DPtr MakeArray2DLike(const Array2D& model) { return MakeArray2D(model.getCols(), model.getRows()); }

void CopyElements(const Array2D* from, Array2D* to) {
    // Equal counts would not be enough: 2 × 6 and 3 × 4 both hold 12 elements, but in different
    // places.
    assert(from->getRows() == to->getRows());
    assert(from->getCols() == to->getCols());
    std::ranges::copy(Elements(*from), Elements(*to).begin());
}

void FillElements(Array2D* array, float value) { std::ranges::fill(Elements(*array), value); }

}  // namespace tonvale
