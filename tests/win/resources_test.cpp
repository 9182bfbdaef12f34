// What a host reads from the shipped DLLs, and their about boxes.
#include <array>
#include <set>

#include "tests/win/shipped.h"

namespace tonvale::test {
namespace {

using namespace std::string_literals;

std::string MenuName(const std::string& name) { return name == "Toprava" ? name : name + "..."; }
// The outer remainder keeps text that is already aligned unchanged: 5 bytes gain 3 zeros, 8 bytes
// gain none.
std::string Padded(std::string text) { return text.append((4 - text.size() % 4) % 4, '\0'); }
// The leading byte counts the text alone, without itself or the padding. "Vendrel..." gives a 10,
// ten characters and one zero, 12 bytes in all.
std::string Counted(const std::string& text) { return Padded(char(text.size()) + text); }

// An id that the module lacks leaves the buffer zeroed and so gives an empty string; text beyond
// 299 characters is cut.
std::wstring StringResource(HMODULE module, UINT id) {
    wchar_t text[300] = {};
    LoadStringW(module, id, text, std::size(text));
    return text;
}

// The handle of a loaded module is its base address, so offsets relative to the image can be added
// to it directly, in bytes.
template <class T>
const T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

// Follows the headers of the mapped image: the DOS header at offset 0 leads to the NT headers,
// whose directory entry holds the offset of the table. IMAGE_NT_HEADERS has the bitness of this
// test, which a DLL loaded into the process shares.
template <class T>
const T* Directory(HMODULE module, int entry) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<T>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

TEST_CASE("the PiPL") {
    for (const std::string& name : kNames) {
        CAPTURE(name);
        const host::PluginFile file(PathOf(name));
        const std::string modes = name == "Sorvaly" ? "RGBMode, RGB48Mode" : "RGBMode, RGB48Mode, RGB96Mode";
        std::string cases;
        // The s suffix keeps the zero bytes, where a plain literal would end at the first one.
        // Seven rounds give 28 bytes.
        for (int i = 0; i < 7; ++i) cases += "\1\1\0\0"s;

        // The order counts, because the resource is compared as one run of bytes. For Sorvaly the
        // enbl text is 41 bytes with its closing zero and is padded to 44; the longer list of
        // modes gives 52, which needs no padding.
        const std::pair<std::string, std::string> properties[] = {
            {"kind", "MFB8"},
            {"name", Counted(MenuName(name))},
            {"catg", Counted("Tonvale Operators")},
            {"vers", "\0\0\4\0"s},
            {"wx86", "PluginMain\0\0"s},
            {"mode", "\x10\0\0\0"s},
            {"enbl", Padded("in (PSHOP_ImageMode, " + modes + ")\0"s)},
            {"ms32", "\x80\x84\x1E\0\x80\x84\x1E\0"s},
            {"fici", cases},
        };
        // The 9 is the number of properties listed above, so it must change with the list.
        std::string expected = "\1\0\0\0\0\0\x09\0\0\0"s;
        for (const auto& [key, data] : properties) {
            // Keys are stored backwards, as little-endian codes: "kind" becomes "dnik". The length
            // is written as one byte and three zeros, which holds for data of up to 255 bytes.
            expected +=
                "MIB8" + std::string(key.rbegin(), key.rend()) + "\0\0\0\0"s + Padded({char(data.size())}) + data;
        }
        CHECK(std::string(file.Resource("PiPL", 16000)) == expected);
    }
}

TEST_CASE("exports by name and ordinal, and imports from Windows alone") {
    for (const std::string& name : kNames) {
        CAPTURE(name);
        const host::PluginFile file(PathOf(name));
        const HMODULE module = file.Module();
        // The position in this list is the ordinal less one, so PluginMain is ordinal 2, except in
        // Toprava, where it stands alone as 1.
        std::vector<const char*> exports = {name == "Medivo" ? "MedivoProc" : "MainValueProc", "PluginMain"};
        if (name == "Toprava") exports = {"PluginMain"};

        CHECK(Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions ==
              exports.size());
        for (size_t i = 0; i < exports.size(); ++i) {
            CHECK((GetProcAddress(module, exports[i]) == GetProcAddress(module, MAKEINTRESOURCEA(i + 1))));
        }

        // Names are matched with their case, as the import tables spell them. A compiler runtime
        // DLL is not in the set, so a plug-in that needed one would fail here.
        const std::set<std::string> allowed = {"COMCTL32.DLL", "GDI32.dll", "KERNEL32.dll", "msvcrt.dll", "USER32.dll"};
        // The import table carries no count; a descriptor with a zero Name ends it.
        for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name;
             ++entry) {
            CHECK(allowed.contains(At<char>(module, entry->Name)));
        }
    }
}

TEST_CASE("the version block, the manifest and the texts") {
    for (const std::string& name : kNames) {
        CAPTURE(name);
        std::vector<char> block(GetFileVersionInfoSizeA(PathOf(name).string().c_str(), nullptr));
        REQUIRE(GetFileVersionInfoA(PathOf(name).string().c_str(), 0, block.size(), block.data()));
        // The pointer returned leads into block and is valid only while block lives. A missing key
        // ends the test case.
        const auto query = [&](const std::string& key) {
            void* value = nullptr;
            UINT length = 0;
            REQUIRE(VerQueryValueA(block.data(), key.c_str(), &value, &length));
            return static_cast<const char*>(value);
        };
        const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(query("\\"));
        // The high word is the major version and the low word the minor, so this is 9.0.
        CHECK(fixed->dwFileVersionMS == 0x90000);
        CHECK(fixed->dwFileType == VFT_DLL);

        // The key names the language and code page of the strings: 0409 is US English and 04b0 is
        // Unicode.
        const std::string strings = "\\StringFileInfo\\040904b0\\";
        const std::string description = name == "Sorvaly"   ? "Tonvale Sorvaly Filter"
                                        : name == "Toprava" ? name
                                                            : name + " Tone Mapping Operator";
        CHECK(query(strings + "FileDescription") == description);
        CHECK(query(strings + "ProductName") == "Brenmoor Incorporated " + description);

        const host::PluginFile file(PathOf(name));
        // Id 2 is the one Windows reserves for the manifest of a DLL that isolates its own
        // dependencies.
        CHECK(file.Resource(RT_MANIFEST, 2).starts_with("\xEF\xBB\xBF<?xml"));
        // The text holds a backslash and an n, not a line break; the quotes in 16994 likewise keep
        // their backslashes.
        CHECK(StringResource(file.Module(), 16002).find(L"\\nVersion") != std::wstring::npos);
        CHECK(StringResource(file.Module(), 16992).find(L"Photoshop\u00AE ^1") != std::wstring::npos);
        CHECK(StringResource(file.Module(), 16994) == L"the required suite \\'^0\\' is unavailable");
    }
}

TEST_CASE("the about box shows its text, and closes on a click, Esc or Enter") {
    for (size_t turn = 0; const std::string& name : kNames) {
        CAPTURE(name);
        // Zero stands for the click. The names take the three ways in turn: Gravolin a click,
        // Vendrel Esc, Homarin Enter, then over again.
        const WPARAM key = std::array{0, VK_ESCAPE, VK_RETURN}[turn++ % 3];
        std::string text;
        const host::DialogUser user([&](HWND dialog) {
            text = TextOf(GetDlgItem(dialog, 3));
            // Posting lets this callback return before the dialog handles the message and closes,
            // so the text is read first. A key goes to the window with the focus, as real typing
            // would, and a click to the dialog itself.
            PostMessageW(key ? GetFocus() : dialog, key ? WM_KEYDOWN : WM_LBUTTONUP, key, 0);
        });
        CHECK(Editor(name, {1, 1, 8}).host.Call(kSelectorAbout) == kNoError);
        CHECK(text == MenuName(name) + "\n\nVersion Release 1.0.0 \nCopyright Brenmoor Inc.\nAll rights reserved.\n\n" +
                          (name == "Sorvaly" ? "Tonvale Sorvaly Filter for 8 and 16bit Images"
                                             : name + " Tone Mapping Operator with support for 8/16/32bit."));
    }
}

}  // namespace
}  // namespace tonvale::test
