// Four floats in one SSE register, for the few loops that the compiler may not vectorise by itself.
#pragma once

#include <cstring>

namespace tonvale {

using Float4 = float __attribute__((vector_size(16)));

// Neither the heap nor the host aligns to 16 bytes, so loads and stores are the unaligned kind.
inline Float4 LoadFloat4(const float* from) {
    Float4 value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

inline void StoreFloat4(float* to, Float4 value) { std::memcpy(to, &value, sizeof value); }

}  // namespace tonvale
