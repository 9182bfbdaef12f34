/*
 * Loads a plug-in module and finds its entry point through its PiPL resource. The constructor
 * checks the module's kind, then looks up the exported function that another property names.
 * Properties are found by walking the records in order, and the views handed out point into the
 * module, so they last only as long as the PluginFile.
 */
#include "host/win/plugin_file.h"

#include <cstring>

namespace tonvale::host {
namespace {

constexpr int kPiplId = 16000;
constexpr size_t kPiplHeaderBytes = 10;

struct PropertyHeader {
    uint32_t vendor;
    uint32_t key;
    uint32_t id;
    uint32_t length;
};

}  // namespace

PluginFile::PluginFile(const std::filesystem::path& path)
    : module_(LoadLibraryW(std::filesystem::absolute(path).make_preferred().c_str())) {
    using PluginMain = void (*)(int16_t, void*, intptr_t*, int16_t*);
    if (module_ && Property(FourCC("kind")) == "MFB8") {
        // The copy is sure to end in a null, and c_str() is read only as far as the first null of
        // any padding.
        const std::string name(Property(FourCC("wx86")));
        entry_ = reinterpret_cast<PluginMain>(reinterpret_cast<void (*)()>(GetProcAddress(Module(), name.c_str())));
    }
    // module_ is already built here, so the throw still unloads the library.
    if (!entry_) throw std::runtime_error("cannot load " + path.string() + " as a filter plug-in");
}

std::string_view PluginFile::Resource(const char* type, int id) const {
    const HRSRC resource = FindResourceA(Module(), MAKEINTRESOURCEA(id), type);
    if (!resource) return {};
    return {static_cast<const char*>(LockResource(LoadResource(Module(), resource))),
            SizeofResource(Module(), resource)};
}

// Steps on by exactly the stored length, like the strictest of the real hosts.
std::string_view PluginFile::Property(uint32_t key) const {
    const std::string_view pipl = Resource("PiPL", kPiplId);
    PropertyHeader header;
    // A property at 10 with 4 bytes of data puts the next one at 10 + 16 + 4 = 30.
    for (size_t at = kPiplHeaderBytes; at + sizeof header <= pipl.size(); at += sizeof header + header.length) {
        std::memcpy(&header, &pipl[at], sizeof header);
        // Bounding the length keeps the step from wrapping; substr clips data that would overrun
        // the end.
        if (header.vendor != FourCC("8BIM") || header.length > pipl.size()) break;
        if (header.key == key) return pipl.substr(at + sizeof header, header.length);
    }
    return {};
}

bool PluginFile::Takes(int32_t depth) const {
    // Any depth other than 8 or 16 is treated as 32.
    const char* mode = depth == 8 ? "RGBMode" : depth == 16 ? "RGB48Mode" : "RGB96Mode";
    return Property(FourCC("enbl")).find(mode) != std::string_view::npos;
}

}  // namespace tonvale::host
