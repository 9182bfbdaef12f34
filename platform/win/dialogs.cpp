/*
 * Opens a dialog from a module's resources with that module's manifest in force, and places it
 * over its parent. DialogBoxInContext holds an ActivationContext for as long as the modal call
 * runs, and the destructor then brings back the context that was active before. PositionOverParent
 * is for a dialog procedure to call while its dialog starts up.
 */
#include "platform/win/dialogs.h"

#include <algorithm>

#include "platform/win/resource_ids.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // The linker puts this at the start of the module.

namespace tonvale {
namespace {

// Keeps the module's manifest active. If Windows refuses it, the dialog is still worth showing without.
class ActivationContext {
public:
    explicit ActivationContext(HINSTANCE module) {
        wchar_t path[MAX_PATH] = {};
        // One less than the buffer's size leaves the last zero untouched, so that even a path cut
        // short is terminated.
        GetModuleFileNameW(module, path, MAX_PATH - 1);

        ACTCTXW source = {};
        source.cbSize = sizeof source;
        source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        source.lpSource = path;
        source.lpResourceName = MAKEINTRESOURCEW(ID_MANIFEST);
        source.hModule = module;
        context_ = CreateActCtxW(&source);
        // Failure is INVALID_HANDLE_VALUE here, not null. A context can be created and yet not
        // activated; it must then be released but not deactivated, hence the separate flag.
        active_ = context_ != INVALID_HANDLE_VALUE && ActivateActCtx(context_, &cookie_);
    }

    ~ActivationContext() {
        if (active_) DeactivateActCtx(0, cookie_);
        if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
    }

    // A copy would deactivate the same cookie and release the same handle a second time.
    ActivationContext(const ActivationContext&) = delete;
    ActivationContext& operator=(const ActivationContext&) = delete;

private:
    HANDLE context_;
    ULONG_PTR cookie_ = 0;
    bool active_;
};

}  // namespace

// An HINSTANCE is the address at which the module is loaded, and so the address of its first
// header.
HINSTANCE LookupModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

HWND HostWindow(const PlatformData* platformData) {
    return platformData ? static_cast<HWND>(platformData->hwnd) : nullptr;
}

INT_PTR DialogBoxInContext(HINSTANCE module, const char* templateName, HWND parent, DLGPROC procedure) {
    const ActivationContext context(module);
    return DialogBoxParamA(module, templateName, parent, procedure, 0);
}

void PositionOverParent(HWND dialog) {
    const HWND parent = GetParent(dialog);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(parent ? parent : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcWork;

    // With no parent, the monitor's work area takes its place.
    RECT over = screen;
    if (parent) GetWindowRect(parent, &over);
    RECT own;
    GetWindowRect(dialog, &own);
    const LONG width = own.right - own.left;
    const LONG height = own.bottom - own.top;
    // A parent from 100 to 900 and a dialog 300 wide give 100 + (800 - 300) / 2 = 350.
    const LONG x = over.left + (over.right - over.left - width) / 2;
    const LONG y = over.top + (over.bottom - over.top - height) / 3;

    // On a screen too small for it the top left corner wins, so that the caption can be reached.
    SetWindowPos(dialog, nullptr, std::max(screen.left, std::min(x, screen.right - width)),
                 std::max(screen.top, std::min(y, screen.bottom - height)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tonvale
