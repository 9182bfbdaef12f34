// The stand-in host's dealings with the screen: painting a preview, and working a dialog in place of a person.
#pragma once

#include <windows.h>

#include <functional>

#include "host/document.h"
#include "platform/host_abi.h"

namespace tonvale::host {

// For Host::paint. Takes 8-bit RGB.
void PaintPixels(const PSPixelMap& map, int32_t row, int32_t column, void* dc);

// While it lives, hands the next dialog that this thread shows to `use`, which is to close it. A timer does this
// from inside the dialog's own message loop, because a second thread is not safe under emulation.
class DialogUser {
public:
    explicit DialogUser(std::function<void(HWND)> use);
    ~DialogUser();
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

    static inline std::function<void(HWND)> use_;
    UINT_PTR timer_;
};

void PressButton(HWND dialog, int id);

// The window's client area, once its pending painting is done.
Document Screenshot(HWND window);

}  // namespace tonvale::host
