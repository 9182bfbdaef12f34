/*
 * Puts the rendered preview and its histogram on the screen. MeasurePreviewArea notes the space
 * there is, RefreshPreview has the picture rendered and then only marks the dialog as needing
 * paint, and PaintPreview draws the frame, the histogram and the picture. Once the call's result
 * is an error, refreshing and painting both do nothing. ClosePreview also forgets the dialog's
 * window, so that SetProgressBar stops sending to it.
 */
#include "framework/win/preview_window.h"

#include <commctrl.h>

#include "framework/control_ids.h"
#include "framework/dialog.h"
#include "framework/preview.h"
#include "framework/records.h"
#include "platform/host_call.h"
#include "platform/rects.h"

namespace tonvale {
namespace {

// The dialog whose progress bar is live, if any.
HWND progressWindow = nullptr;

// The preview and histogram areas are hidden controls, there only to give their rectangles.
RECT ControlRect(HWND dialog, int id) {
    RECT rect = {};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    // A RECT is passed as two points, which takes both corners from screen coordinates to the
    // dialog's own.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void DrawHistogram(HDC dc, const RECT& area) {
    const int32_t columns = area.right - area.left;
    const int32_t height = area.bottom - area.top;
    const auto drawBar = [&](int32_t column, int32_t length) {
        MoveToEx(dc, area.left - 1 + column, area.bottom, nullptr);
        // LineTo leaves out its end point, so exactly `length` pixels are drawn, and a length of 0
        // draws nothing.
        LineTo(dc, area.left - 1 + column, area.bottom - length);
    };

    // These modes draw white or black whatever the pen's colour, so no pen has to be made or
    // selected. The white bars of full height come first, to wipe the old histogram when the
    // dialog is repainted without its background.
    const int previousMode = SetROP2(dc, R2_WHITE);
    for (int32_t column = 0; column < columns; ++column) drawBar(column, height);
    SetROP2(dc, R2_BLACK);
    for (int32_t column = 0; column < columns; ++column) drawBar(column, HistogramBar(column, columns, height));
    SetROP2(dc, previousMode);
}

}  // namespace

void SetProgressBar(int32_t position) {
    if (progressWindow) SendDlgItemMessageA(progressWindow, ID_PROGRESS_BAR, PBM_SETPOS, position, 0);
}

void MeasurePreviewArea(HWND dialog) {
    const RECT area = ControlRect(dialog, ID_PREVIEW_AREA);
    // VRect begins with the top edge, whereas RECT begins with the left.
    currentState->viewRect = {area.top, area.left, area.bottom, area.right};
}

void RefreshPreview(HWND dialog) {
    if (*currentResult != kNoError) return;
    UpdatePreview();
    // Set after UpdatePreview, so the progress bar is not yet live during the first refresh of a
    // dialog.
    if (currentPlugin->variants.movesProgressBar) progressWindow = dialog;

    // A new picture can be painted over the old one without erasing, which avoids flicker. With no
    // picture, the background has to be erased, or the last one would stay.
    if (currentState->previewPixels) {
        InvalidateRect(dialog, nullptr, FALSE);
    } else {
        ErasePreview(dialog);
    }
}

void ErasePreview(HWND dialog) { InvalidateRect(dialog, nullptr, TRUE); }

void PaintPreview(HWND dialog) {
    if (*currentResult != kNoError) return;

    const RECT area = ControlRect(dialog, ID_PREVIEW_AREA);
    const VRect picture = ReadInRect();
    // A picture 200 pixels wide gets a frame 204 wide. The margin on each side holds the line of
    // the frame and one pixel of space.
    const RECT frame = {area.left, area.top, area.left + picture.Width() + 2 * kPreviewMargin,
                        area.top + picture.Height() + 2 * kPreviewMargin};

    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(dialog, &paint);
    if (!picture.Empty()) FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DrawHistogram(dc, ControlRect(dialog, ID_HISTOGRAM_AREA));
    DisplayPreview(area.top + kPreviewMargin, area.left + kPreviewMargin, dc);
    EndPaint(dialog, &paint);
}

void ClosePreview() {
    FreePreviewBuffer();
    progressWindow = nullptr;
}

}  // namespace tonvale
