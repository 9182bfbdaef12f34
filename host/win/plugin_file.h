// A .8bf file, loaded the way hosts do: by what its PiPL resource says.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string_view>

#include "host/host.h"

namespace tonvale::host {

class PluginFile {
public:
    // Throws std::runtime_error if the file is not a filter plug-in.
    explicit PluginFile(const std::filesystem::path& path);

    HMODULE Module() const { return module_.get(); }
    const EntryPoint& Entry() const { return entry_; }

    // Empty if there is none.
    std::string_view Resource(const char* type, int id) const;

    // The data of a PiPL property, padding included. Empty if there is none.
    std::string_view Property(uint32_t key) const;

    bool Takes(int32_t depth) const;

private:
    struct Unload {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };

    std::unique_ptr<std::remove_pointer_t<HMODULE>, Unload> module_;
    EntryPoint entry_;
};

}  // namespace tonvale::host
