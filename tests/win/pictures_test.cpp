// What the shipped DLLs do to pixels.
#include "tests/support/pictures.h"

#include <bit>

#include "host/image_files.h"
#include "tests/support/references.h"
#include "tests/win/shipped.h"

namespace tonvale::test {
namespace {

TEST_CASE("each DLL gives the native picture, to within the step by which maths libraries differ") {
    for (const std::string& name : kNames) {
        // Sorvaly does not take 32-bit pictures, so it is held only to its 8-bit and 16-bit
        // references.
        for (const Reference& reference :
             ReferencesOf(name, name == "Sorvaly" ? std::vector{8, 16} : std::vector{8, 16, 32})) {
            CAPTURE(reference.File().string());
            Editor editor(name, reference.Input());
            editor.host.rowPadding = 1;
            REQUIRE(editor.Run() == kNoError);

            const host::Document expected =
                host::ConvertDepth(host::ReadImage(REFERENCES / reference.File()), reference.depth);
            // At 8 and 16 bits the allowance is one level, so an expected 200 admits 199 to 201;
            // at 32 bits it is 1/32768.
            const float step = reference.depth == 32 ? 1.0f / 32768 : 1;
            CHECK(LargestDifference(editor.host.document.samples, expected.samples) <= step);
            // Where the operator's effect is faint, an untouched picture could still lie within
            // the step, so the run must also have changed something.
            CHECK(editor.host.document != reference.Input());
        }
    }
}

void RefuseBlocks() {
    for (const std::string name : {"Gravolin", "Vendrel"}) {
        Editor editor(name, host::DrawScene(40, 40, 8));
        editor.host.services.fails = [](host::Callback callback) { return callback == host::Callback::kAllocateBlock; };
        CHECK(editor.Run() == kOutOfMemory);
        // Blocks still fail here, yet the error must change: the absent suite has to be noticed
        // before a block is asked for.
        editor.host.record.sSPBasic = nullptr;
        CHECK(editor.Run() == kNoAllocator);
    }
}

TEST_CASE("no exception leaves a DLL, from its preview or its render, with or without MinGW's runtime in the host") {
    RefuseBlocks();

    // The runtime stays loaded from here on, so the run without it has to come first. LoadLibraryW
    // needs backslashes in a path, hence make_preferred.
    const HMODULE runtime = LoadLibraryW(std::filesystem::path(SHARED_RUNTIME).make_preferred().c_str());
    REQUIRE(runtime);
    RefuseBlocks();

    // The runtime's unwinder would trip over the tables of a plug-in that has been unloaded.
    const FARPROC unloadedCode = GetProcAddress(host::PluginFile(PathOf("Vendrel")).Module(), "PluginMain");
    // The temporary PluginFile is gone by now, so unloadedCode is merely an address to look up and
    // must not be called. Null means that no unwind table still covers it.
    const auto findTables = std::bit_cast<void* (*)(FARPROC, void*)>(GetProcAddress(runtime, "_Unwind_Find_FDE"));
    void* bases[3];
    CHECK_FALSE(findTables(unloadedCode, bases));
}

TEST_CASE("NaN and infinity leave no trace under the 32-bit maths library either") {
    for (const std::string& name : kNames) {
        if (name == "Sorvaly" || name == "Toprava") continue;
        CAPTURE(name);
        Editor editor(name, host::DrawScene(34, 33, 32));
        std::ranges::copy(Samples{kNaN, 1, 1, kInfinity, 1, 1, -kInfinity, -2, 1},
                          editor.host.document.samples.begin());
        REQUIRE(editor.Run() == kNoError);
        // An average or maximum over the picture could spread one bad sample everywhere, so the
        // check covers more than the nine samples planted above.
        CHECK(std::ranges::all_of(editor.host.document.samples, [](float sample) { return std::isfinite(sample); }));
    }
}

}  // namespace
}  // namespace tonvale::test
