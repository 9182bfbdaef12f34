/*
 * Shows the modal About box over the host's window, filled and placed as it opens, and closed by
 * Enter, Esc or a released left click.
 */
#include "platform/about_box.h"

#include <iterator>

#include "platform/win/dialogs.h"
#include "platform/win/resource_ids.h"

namespace tonvale {
namespace {

void FillAboutBox(HWND dialog) {
    // The buffer starts zeroed, so a string that cannot be loaded leaves the text empty.
    wchar_t text[255] = {};
    LoadStringW(LookupModuleInstance(), ID_ABOUT, text, std::size(text));
    SetDlgItemTextW(dialog, ID_ABOUT_TEXT, text);

    // Windows turns Enter and Esc into commands only while these hidden buttons are enabled.
    EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
    EnableWindow(GetDlgItem(dialog, IDCANCEL), TRUE);

    PositionOverParent(dialog);
    SetFocus(dialog);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) noexcept {
    if (message == WM_INITDIALOG) FillAboutBox(dialog);

    const bool command = message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL);
    // WM_INITDIALOG also ends in FALSE, which tells Windows to leave the focus where FillAboutBox
    // put it.
    if (!command && message != WM_LBUTTONUP) return FALSE;
    EndDialog(dialog, IDOK);
    return TRUE;
}

}  // namespace

void OpenAboutDialog(const AboutRecord& record) {
    DialogBoxInContext(LookupModuleInstance(), MAKEINTRESOURCEA(ID_ABOUT), HostWindow(record.platformData), AboutProc);
}

}  // namespace tonvale
