// The shipped .8bf files, for the Windows tests.
#pragma once

#include <doctest/doctest.h>

#include "host/win/desktop.h"
#include "host/win/plugin_file.h"

namespace tonvale::test {

inline const std::string kNames[] = {"Gravolin", "Vendrel", "Homarin",     "Ratora", "Photoreceptor",
                                     "Medivo",   "Sorvaly", "Exponential", "Toprava"};

inline std::filesystem::path PathOf(const std::string& name) { return std::filesystem::path(DIST) / (name + ".8bf"); }

inline std::string TextOf(HWND window) {
    char text[300] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// A plug-in loaded into a host.
struct Editor {
    Editor(const std::string& name, host::Document document)
        : file(PathOf(name)), host(file.Entry(), std::move(document)) {
        host.paint = host::PaintPixels;
    }

    // One run, in which `use` works the dialog and `button` then closes it. `use` runs under the frames of Windows,
    // so it must not throw: CHECK, never REQUIRE.
    OSErr Run(const std::function<void(HWND)>& use, int button = IDOK, bool withParameters = true) {
        const host::DialogUser user([&](HWND dialog) {
            use(dialog);
            host::PressButton(dialog, button);
        });
        const OSErr result = host.Run(withParameters);
        CHECK(host.services.Unsettled() == 0);
        return result;
    }

    OSErr Run() {
        return Run([](HWND) {});
    }

    host::PluginFile file;
    host::Host host;
};

}  // namespace tonvale::test
