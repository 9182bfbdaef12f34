// Toprava has no settings and no dialog, so it does without the framework and has an entry point of its own.
#pragma once

#include <cstdint>

namespace tonvale::toprava {

extern "C" void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result) noexcept;

}  // namespace tonvale::toprava
