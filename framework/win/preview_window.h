// The preview and its histogram, on the screen.
#pragma once

#include <windows.h>

namespace tonvale {

// Sets viewRect to the dialog's preview area.
void MeasurePreviewArea(HWND dialog);

// Brings the preview up to date with the settings, and has it painted.
void RefreshPreview(HWND dialog);

// Has the dialog's background painted again, to remove a picture that the next one will not cover.
void ErasePreview(HWND dialog);

void PaintPreview(HWND dialog);

// Frees the preview, and lets go of the dialog's progress bar.
void ClosePreview();

}  // namespace tonvale
