// The entry point of a framework plug-in. Compiled once for each, with TONVALE_PLUGIN as its namespace.
#include "framework/plugin.h"

namespace tonvale::TONVALE_PLUGIN {
extern const Plugin plugin;
}

extern "C" void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result) noexcept {
    tonvale::RunSelector(tonvale::TONVALE_PLUGIN::plugin, selector, record, data, result);
}
