// The one dialog procedure, driven by the rows of currentPlugin. A setting changes one way only: its slider writes
// its number, and the number's change notification stores the value and moves the slider.
#include <windows.h>

#include <commctrl.h>

#include "framework/control_ids.h"
#include "framework/dialog.h"
#include "framework/preview.h"
#include "framework/records.h"
#include "framework/win/preview_window.h"
#include "platform/host_call.h"
#include "platform/win/dialogs.h"

namespace tonvale {
namespace {

// MainValueProc closes with the button's own id and ShowSettingsDialog returns that number as it
// stands, so the portable codes must equal the Windows ones.
static_assert(kDialogAccepted == IDOK && kDialogCancelled == IDCANCEL);

const DialogLayout& Layout() { return currentPlugin->dialog; }

// CB_ADDSTRING answers with the place the text landed in, which CB_SETCURSEL needs. OnListChoice
// later uses that place as a row index, so the list must keep the order of insertion and not sort.
void AddItem(HWND dialog, int listId, const char* text, bool chosen) {
    const LRESULT index = SendDlgItemMessageA(dialog, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (chosen) SendDlgItemMessageA(dialog, listId, CB_SETCURSEL, index, 0);
}

// TBM_SETRANGE packs both ends into the two 16-bit halves of one LPARAM, so a scale's low and high
// must each fit in 16 bits.
void SetUpSlider(HWND dialog, int sliderId, const Scale& scale) {
    SendDlgItemMessageA(dialog, sliderId, TBM_SETRANGE, TRUE, MAKELPARAM(scale.low, scale.high));
    SendDlgItemMessageA(dialog, sliderId, TBM_SETPAGESIZE, 0, scale.pageSize);
}

void MoveSlider(HWND dialog, int sliderId, int32_t position) {
    SendDlgItemMessageA(dialog, sliderId, TBM_SETPOS, TRUE, position);
}

void ShowNumber(HWND dialog, const SliderRow& row, int32_t number) {
    SetDlgItemInt(dialog, row.numberId, number, TRUE);
}

void ShowGamma(HWND dialog, const GammaRow& row) {
    SetDlgItemTextA(dialog, row.numberId, FormatGamma(CurrentSetting(row.field)).c_str());
}

// The order within a slider row matters. ShowNumber sets off EN_CHANGE at once, and OnNumberChange
// then moves the slider, so its range must already be set. The same path writes the setting back
// as the value of the shown whole number.
void FillControls(HWND dialog) {
    for (const auto& [label, scale] : kPreviewSizes) {
        AddItem(dialog, ID_PREVIEW_SIZE, label, scale == currentState->previewScale);
    }
    SendDlgItemMessageA(dialog, ID_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendDlgItemMessageA(dialog, ID_PROGRESS_BAR, PBM_SETPOS, 0, 0);

    for (const SliderRow& row : Layout().sliders) {
        SetUpSlider(dialog, row.sliderId, row.scale);
        ShowNumber(dialog, row, row.scale.NumberOf(CurrentSetting(row.field)));
    }
    if (const auto& row = Layout().gamma) {
        SetUpSlider(dialog, row->sliderId, GammaRow::kScale);
        // The slider starts at a fixed place whatever the setting is, while the text shows the
        // setting itself. Moving a slider by message sends no WM_HSCROLL, so the setting stays as
        // it was until the user drags.
        MoveSlider(dialog, row->sliderId, GammaRow::kStartPosition);
        ShowGamma(dialog, *row);
    }
    if (const auto& row = Layout().choice) {
        float value = 0;
        // The float counts the rows, so a setting of 1 selects the second item. A setting that
        // equals no row number leaves the list without a choice.
        for (const char* item : row->items) AddItem(dialog, row->listId, item, value++ == CurrentSetting(row->field));
    }
}

void OnInit(HWND dialog) {
    SetShowProcessed(1);
    MeasurePreviewArea(dialog);
    FitPreviewScale();
    SizePreview();

    // FillControls can round the settings through the number fields. A preview drawn before it
    // uses them as loaded; one drawn after it uses the values that the fields show.
    const bool previewFirst = currentPlugin->variants.previewsLoadedSettings;
    if (previewFirst) RefreshPreview(dialog);
    FillControls(dialog);
    PositionOverParent(dialog);
    SetFocus(dialog);
    if (!previewFirst) RefreshPreview(dialog);
    PaintPreview(dialog);
}

// The button names the view it would switch to, so its text is chosen after the flip: with the
// processed picture showing it reads "See Before".
void OnBeforeAfter(HWND dialog) {
    SetShowProcessed(!GetShowProcessed());
    SetDlgItemTextA(dialog, ID_BEFORE_AFTER, GetShowProcessed() ? "See Before" : "See After");
    RefreshPreview(dialog);
}

void OnListChoice(HWND dialog, int listId) {
    const LRESULT index = SendDlgItemMessageA(dialog, listId, CB_GETCURSEL, 0, 0);
    if (listId == ID_PREVIEW_SIZE) {
        if (index != CB_ERR) currentState->previewScale = kPreviewSizes[index].scale;
        SizePreview();
        ErasePreview(dialog);
    } else if (const auto& row = Layout().choice; row && listId == row->listId && index != CB_ERR) {
        CurrentSetting(row->field) = float(index);
    }
    RefreshPreview(dialog);
}

// A field that is empty or holds a lone minus sign is no number yet, so the setting waits while
// the user types. Rewriting a clamped number notifies again and nests one more call: on a scale
// ending at 100, a typed 250 becomes 100, and the inner call finds nothing left to correct.
void OnNumberChange(HWND dialog, const SliderRow& row) {
    BOOL isNumber = FALSE;
    const auto shown = int32_t(GetDlgItemInt(dialog, row.numberId, &isNumber, TRUE));
    if (!isNumber) return;

    const int32_t number = row.scale.Clamp(shown);
    CurrentSetting(row.field) = row.scale.ValueOf(number);
    if (number != shown) ShowNumber(dialog, row, number);
    MoveSlider(dialog, row.sliderId, number);
}

bool OnCommand(HWND dialog, int id, int notification) {
    if (notification == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
        EndDialog(dialog, id);
        return true;
    }
    if (notification == BN_CLICKED && id == ID_BEFORE_AFTER) OnBeforeAfter(dialog);
    if (notification == CBN_SELENDOK) OnListChoice(dialog, id);
    for (const SliderRow& row : Layout().sliders) {
        if (notification == EN_CHANGE && id == row.numberId) OnNumberChange(dialog, row);
    }
    return false;
}

void OnScroll(HWND dialog, HWND slider, int scrollCode) {
    const int id = GetDlgCtrlID(slider);
    // Asks the slider itself, because the message carries a position only for the thumb-drag
    // codes, not for keys or clicks on the track.
    const int32_t position = SendMessageA(slider, TBM_GETPOS, 0, 0);
    for (const SliderRow& row : Layout().sliders) {
        if (id == row.sliderId) ShowNumber(dialog, row, position);
    }
    // Gamma is stored here directly, since OnCommand follows the number fields of the slider rows
    // only.
    if (const auto& row = Layout().gamma; row && id == row->sliderId) {
        CurrentSetting(row->field) = GammaRow::kScale.ValueOf(position);
        ShowGamma(dialog, *row);
    }
    // An operator can take too long to follow a drag.
    if (scrollCode == TB_ENDTRACK) RefreshPreview(dialog);
}

}  // namespace

extern "C" INT_PTR CALLBACK MainValueProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        switch (message) {
            // FALSE tells Windows that the focus has been set by hand; TRUE would move it to the
            // first control, undoing the SetFocus in OnInit.
            case WM_INITDIALOG: OnInit(dialog); return FALSE;
            case WM_PAINT: PaintPreview(dialog); return FALSE;
            case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
            case WM_HSCROLL: OnScroll(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam)); return TRUE;
            default: return FALSE;
        }
    } catch (...) {
        return FALSE;  // Nothing may unwind through the frames of Windows.
    }
}

int ShowSettingsDialog() {
    InitCommonControls();  // A host need not have registered the slider's window class.
    const HWND parent = HostWindow(currentFilterRecord->platformData);
    const INT_PTR endCode = DialogBoxInContext(LookupModuleInstance(), Layout().templateName, parent, MainValueProc);
    ClosePreview();
    return endCode;
}

}  // namespace tonvale
