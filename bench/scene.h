// The picture that both benchmarks filter.
#pragma once

#include <random>

#include "host/scene.h"
#include "platform/host_abi.h"

namespace tonvale::test {

constexpr VRect kRect = {0, 0, 2000, 3000};

// With a sensor's grain, so that no branch is easier to predict than on a photograph.
inline host::Document NoisyScene(int32_t depth) {
    static const host::Document scene = [] {
        host::Document picture = host::DrawScene(kRect.right, kRect.bottom, 32);
        std::minstd_rand random;
        std::uniform_real_distribution<float> grain(0.95f, 1.05f);
        for (float& sample : picture.samples) sample *= grain(random);
        return picture;
    }();
    return host::ConvertDepth(scene, depth);
}

}  // namespace tonvale::test
