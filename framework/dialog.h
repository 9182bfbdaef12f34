// What portable code asks of the settings dialog. Windows builds get it from win/; native programs bring their own.
#pragma once

#include <cstdint>

namespace tonvale {

constexpr int kDialogAccepted = 1;
constexpr int kDialogCancelled = 2;

// Lets the user edit currentParams. Gives one of the two codes above, or -1 if the dialog could not open.
int ShowSettingsDialog();

// Moves the dialog's progress bar to 0..100. Does nothing unless a dialog with a live bar is open.
void SetProgressBar(int32_t position);

}  // namespace tonvale
