// A program that links heap.cpp has its operator new counted, and can have it refuse.
#pragma once

#include <cstddef>
#include <functional>

namespace tonvale::test::heap {

inline size_t liveBytes = 0;
inline size_t peakBytes = 0;

// Asked at each allocation; true makes it throw.
inline const std::function<bool()>* refuses = nullptr;

}  // namespace tonvale::test::heap
