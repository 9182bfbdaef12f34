// The pictures that the native build renders and the shipped DLLs must match.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/scene.h"

namespace tonvale::test {

struct Reference {
    std::string name;
    int32_t depth;
    int32_t width;
    int32_t height;

    // An integer picture stops short of white, or Toprava would have nothing to do.
    host::Document Input() const {
        host::Document scene = host::DrawScene(width, height, depth);
        const float ceiling = depth == 8 ? 200 : 26000;
        for (float& sample : scene.samples) sample = std::min(sample, ceiling);
        return scene;
    }

    std::filesystem::path File() const {
        return name + "-" + std::to_string(depth) + "-" + std::to_string(width) + ".pfm";
    }
};

inline std::vector<Reference> ReferencesOf(const std::string& name, const std::vector<int32_t>& depths) {
    std::vector<Reference> references;
    for (const int32_t depth : depths) references.push_back({name, depth, 141, 130});

    // Long enough for the half-size path, and just high enough for the solver.
    if (name == "Gravolin" || name == "Vendrel") references.push_back({name, 8, 1983, 65});
    return references;
}

}  // namespace tonvale::test
