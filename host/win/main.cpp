// The stand-in host as a program. It is scaffolding for trying the real .8bf files, not an editor.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "host/image_files.h"
#include "host/scene.h"
#include "host/win/desktop.h"
#include "host/win/plugin_file.h"

namespace tonvale::host {
namespace {

using Path = std::filesystem::path;

constexpr const char* kUsage = "usage: filter PLUGIN IN OUT [--ok] | filter --scene FOLDER PLUGIN...";

std::string Describe(OSErr result) {
    // Result -128, for example, reads "was cancelled (result -128)".
    const char* meaning = result == kUserCancelled ? "was cancelled"
                          : result == kOutOfMemory ? "ran out of memory"
                                                   : "failed";
    return std::string(meaning) + " (result " + std::to_string(result) + ")";
}

Document Filter(const PluginFile& plugin, const std::string& name, Document document) {
    if (!plugin.Takes(document.depth)) {
        throw std::runtime_error(name + " takes no " + std::to_string(document.depth) + "-bit images");
    }
    Host host(plugin.Entry(), std::move(document));
    host.paint = PaintPixels;
    if (const OSErr result = host.Run()) throw std::runtime_error(name + " " + Describe(result));
    // A member of a local is not moved of its own accord on return, so without the move the
    // document would be copied.
    return std::move(host.document);
}

void FilterFile(const Path& pluginPath, const Path& in, const Path& out, bool unattended) {
    const PluginFile plugin(pluginPath);
    // Asked first, so that a bad output path ends the run before the filter does its work.
    CheckWritable(out);
    std::optional<DialogUser> user;
    // Built in place, since a DialogUser cannot be copied or moved, and kept to the end of the
    // function so that it covers the filter's run.
    if (unattended) user.emplace([](HWND dialog) { PressButton(dialog, IDOK); });
    WriteImage(out, Filter(plugin, pluginPath.stem().string(), ReadImage(in)));
}

// Each 2 × 2 block of the picture adds four quarter samples to one sheet sample: columns 0 and 1
// of rows 0 and 1 all land on left, top. The sheet must therefore start at zero there, and a
// second paste on the same place would add to the first.
void PasteAtHalfSize(const Document& picture, int32_t left, int32_t top, Document& sheet) {
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            for (int32_t c = 0; c < 3; ++c) sheet.At(left + x / 2, top + y / 2, c) += picture.At(x, y, c) / 4;
        }
    }
}

// Each plug-in's picture of the scene, at the greatest depth it takes; its dialog; and all the pictures on one sheet.
void FilterScene(const Path& folder, std::span<const Path> pluginPaths) {
    const Document scene = DrawScene(600, 400, 32);
    WriteImage(folder / "scene.png", scene);
    constexpr int32_t kAcross = 3;
    // The row count is rounded up: four plug-ins give (4 + 2) / 3 = 2 rows, so a scene of 600 ×
    // 400 needs a sheet of 900 × 400.
    Document sheet(kAcross * scene.width / 2, int32_t(pluginPaths.size() + kAcross - 1) / kAcross * scene.height / 2,
                   8);

    for (int32_t index = 0; const Path& path : pluginPaths) {
        const PluginFile plugin(path);
        const std::string name = path.stem().string();
        std::optional<Document> screenshot;
        // The screenshot has to come before the press, which may close the dialog.
        const DialogUser user([&](HWND dialog) {
            screenshot = Screenshot(dialog);
            PressButton(dialog, IDOK);
        });
        // A plug-in that takes neither 32 nor 16 bits makes Filter throw, and that ends the run
        // for the plug-ins after it too.
        const Document picture = ConvertDepth(Filter(plugin, name, ConvertDepth(scene, plugin.Takes(32) ? 32 : 16)), 8);

        WriteImage(folder / (name + ".png"), picture);
        if (screenshot) WriteImage(folder / (name + "-dialog.png"), *screenshot);
        // Index 4 falls in column 1 of row 1, so it goes 300 across and 200 down.
        PasteAtHalfSize(picture, index % kAcross * scene.width / 2, index / kAcross * scene.height / 2, sheet);
        ++index;
    }
    WriteImage(folder / "sheet.png", sheet);
}

void Run(const std::vector<Path>& arguments) {
    // Tested first, because a scene with a single plug-in also has three arguments.
    if (arguments.size() >= 3 && arguments[0] == "--scene") {
        FilterScene(arguments[1], std::span(arguments).subspan(2));
    } else if (arguments.size() == 3 || (arguments.size() == 4 && arguments[3] == "--ok")) {
        FilterFile(arguments[0], arguments[1], arguments[2], arguments.size() == 4);
    } else {
        throw std::runtime_error(kUsage);
    }
}

}  // namespace
}  // namespace tonvale::host

int wmain(int argc, wchar_t** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS);  // A file that is no DLL gets our line, not a message box.
    try {
        tonvale::host::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so this handler has to stand before the general
        // one.
        std::fputs("out of memory\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
