// Lets a plug-in throw beside other programs built with MinGW. If their shared runtime is already in the process, the
// start-up code gives our unwind tables to its unwinder. But we throw with our own, statically linked one, which would
// then find no tables and abort the host.
#include <windows.h>

#include <cstring>
#include <span>

#include "platform/win/dialogs.h"

extern "C" void __register_frame(void* tables);
extern "C" void __deregister_frame(void* tables);

namespace tonvale {
namespace {

void* FindUnwindTables() {
    auto* module = reinterpret_cast<char*>(LookupModuleInstance());
    auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(module + reinterpret_cast<IMAGE_DOS_HEADER*>(module)->e_lfanew);
    for (const auto& section : std::span(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections)) {
        // A stripped module keeps only the first eight characters of a section's name.
        if (std::memcmp(section.Name, ".eh_frame", IMAGE_SIZEOF_SHORT_NAME) == 0)
            return module + section.VirtualAddress;
    }
    return nullptr;
}

class UnwindRegistration {
public:
    UnwindRegistration() : tables_(GetModuleHandleW(L"libgcc_s_dw2-1.dll") ? FindUnwindTables() : nullptr) {
        if (tables_) __register_frame(tables_);
    }

    ~UnwindRegistration() {
        if (tables_) __deregister_frame(tables_);
    }

private:
    void* tables_;
};

const UnwindRegistration registration;  // From the loading of the module to its unloading.

}  // namespace
}  // namespace tonvale
