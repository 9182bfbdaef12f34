/*
 * Paints pixel maps through GDI and works dialogs from a thread timer. Each tick looks for a
 * visible dialog on this thread and passes the first one found to the stored callback, which can
 * copy its client area and send it a button click. Painting and copying share one 32-bit bitmap
 * layout, so rows need no padding.
 */
#include "host/win/desktop.h"

#include <utility>

namespace tonvale::host {
namespace {

BITMAPINFO TopDownBitmap(int32_t width, int32_t height) {
    BITMAPINFO info = {};
    // The negative height puts the top row first; a positive one would turn the picture upside
    // down.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return info;
}

BOOL CALLBACK KeepIfVisibleDialog(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && GetClassWord(window, GCW_ATOM) == LOWORD(WC_DIALOG)) {
        *reinterpret_cast<HWND*>(found) = window;
    }
    return TRUE;
}

}  // namespace

void PaintPixels(const PSPixelMap& map, int32_t row, int32_t column, void* dc) {
    const int32_t width = map.bounds.Width();
    const int32_t height = map.bounds.Height();
    const BITMAPINFO info = TopDownBitmap(width, 1);
    std::vector<RGBQUAD> line(width);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const BYTE* red = static_cast<const BYTE*>(map.baseAddr) + y * map.rowBytes + x * map.colBytes;
            // RGBQUAD holds blue first, so the third plane leads.
            line[x] = {red[2 * map.planeBytes], red[map.planeBytes], red[0], 0};
        }
        SetDIBitsToDevice(static_cast<HDC>(dc), column, row + y, width, 1, 0, 0, 0, 1, line.data(), &info,
                          DIB_RGB_COLORS);
    }
}

// The callback is static, so only one DialogUser may live at a time. Ticks come only while this
// thread dispatches messages, so none can arrive before use_ is set.
DialogUser::DialogUser(std::function<void(HWND)> use) : timer_(SetTimer(nullptr, 0, 10, OnTimer)) {
    use_ = std::move(use);
}

DialogUser::~DialogUser() {
    KillTimer(nullptr, timer_);
    use_ = nullptr;
}

void CALLBACK DialogUser::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), KeepIfVisibleDialog, reinterpret_cast<LPARAM>(&dialog));
    // Emptied before the call, because the callback may dispatch messages, and a further tick
    // would then enter it again.
    if (dialog && use_) std::exchange(use_, nullptr)(dialog);
}

void PressButton(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

Document Screenshot(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(window, &client);
    const BITMAPINFO info = TopDownBitmap(client.right, client.bottom);
    Document picture(client.right, client.bottom, 8);

    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory, bitmap);
    // GdiFlush completes any queued drawing before the bits are read directly.
    if (bits && BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY) && GdiFlush()) {
        const auto* pixel = static_cast<const RGBQUAD*>(bits);
        for (auto sample = picture.samples.begin(); sample != picture.samples.end(); ++pixel) {
            for (const BYTE level : {pixel->rgbRed, pixel->rgbGreen, pixel->rgbBlue}) *sample++ = level;
        }
    }
    // The bitmap is still selected into this context, so the context has to go first.
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(window, screen);
    return picture;
}

}  // namespace tonvale::host
