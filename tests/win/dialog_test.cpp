// The real settings dialogs, worked as a person would: controls are found by their labels and their places.
#include <windows.h>

#include <commctrl.h>

#include <clocale>

#include "framework/control_ids.h"
#include "host/scene.h"
#include "tests/support/pictures.h"
#include "tests/win/shipped.h"

namespace tonvale::test {
namespace {

using host::Document;
using host::PressButton;
using host::Screenshot;

RECT RectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    // Turns screen coordinates into those of the parent's client area, taking the rectangle as two
    // points.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The first control of a class that starts below the line just above a label.
HWND ControlAt(HWND dialog, const char* label, const char* windowClass) {
    // The label must match in full, including the blank at the end that many of them have.
    const RECT line = RectOf(FindWindowExA(dialog, nullptr, "Static", label));
    HWND nearest = nullptr;
    for (HWND control = nullptr; (control = FindWindowExA(dialog, control, windowClass, nullptr));) {
        const LONG top = RectOf(control).top;
        // The limit lies half a label's height above the label, so that a control starting
        // slightly higher on the same row still counts. For a label from 100 to 116 it is 92: a
        // control at 96 qualifies, one at 92 does not. Of those that qualify the topmost wins, and
        // between equals the first found.
        if (top > line.top - (line.bottom - line.top) / 2 && (!nearest || top < RectOf(nearest).top)) nearest = control;
    }
    return nearest;
}

HWND SliderOf(HWND dialog, const char* label) { return ControlAt(dialog, label, TRACKBAR_CLASSA); }
std::string NumberOf(HWND dialog, const char* label) { return TextOf(ControlAt(dialog, label, "Edit")); }
int32_t PositionOf(HWND slider) { return SendMessageW(slider, TBM_GETPOS, 0, 0); }

void Drag(HWND slider, int32_t position) {
    // TBM_SETPOS does not tell the parent, so the scroll message is sent by hand. Its high word,
    // where a real drag puts the position, is 0; the dialog has to ask the slider.
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    SendMessageW(GetParent(slider), WM_HSCROLL, TB_THUMBTRACK, reinterpret_cast<LPARAM>(slider));
}

void Choose(HWND dialog, int listId, const char* item) {
    const HWND list = GetDlgItem(dialog, listId);
    // Starting from -1 searches the whole list, for an item that begins with the text. The
    // selection sends no notice to the dialog, hence the command that follows.
    CHECK(SendMessageA(list, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(item)) != CB_ERR);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
}

// The screen's red level at a pixel of the preview.
float PreviewAt(HWND dialog, int32_t x, int32_t y) {
    // The preview's first pixel lies two pixels in from the corner of its area. Each call takes a
    // new screenshot, so a level read before a change does not follow it.
    const RECT area = RectOf(GetDlgItem(dialog, ID_PREVIEW_AREA));
    return Screenshot(dialog).At(area.left + 2 + x, area.top + 2 + y, 0);
}

double Saved(const Editor& editor, uint32_t key) {
    // Needs a registry that is not empty, and reads its first entry, so call this after a run that
    // has saved its settings.
    const host::DescriptorItems& items = editor.host.services.registry.begin()->second;
    const auto item = std::ranges::find(items, key, &host::DescriptorItem::key);
    // A missing key gives NaN, which equals nothing, so a comparison with it fails.
    return item == items.end() ? kNaN : item->value;
}

// What a slider should look like and save. The opening position and the range are in slider
// positions, and step is what one position adds to the setting: position 30 with a step of 0.02 is
// saved as 0.6.
struct Row {
    const char* label;
    uint32_t key;
    int32_t opensAt;
    int32_t low = -100;
    int32_t high = 100;
    float step = 0.01f;
};

constexpr Row Luminosity(int32_t opensAt) { return {"Luminosity ", FourCC("lumi"), opensAt}; }
// The tests below know this kind of row by its high of 10, and pick another position and page size
// for it.
constexpr Row WholeLuminosity(int32_t opensAt) { return {"Luminosity ", FourCC("lumi"), opensAt, -10, 10, 1}; }
constexpr Row Saturation(int32_t opensAt, float step = 0.02f) {
    return {"Saturation ", FourCC("satu"), opensAt, 0, 100, step};
}
constexpr Row Strength(int32_t opensAt) { return {"Strength ", FourCC("strg"), opensAt, 0}; }
// The key stays the same under another label. Gravolin's "Micro " is saved as radi, while
// Vendrel's "Micro " is saved as adap.
constexpr Row Radius(int32_t opensAt, const char* label = "Radius ") { return {label, FourCC("radi"), opensAt, 0}; }
constexpr Row Adaptation(int32_t opensAt, const char* label = "Adaptation ") {
    return {label, FourCC("adap"), opensAt, 0};
}
constexpr Row Highlights(int32_t opensAt) { return {"Highlights ", FourCC("high"), opensAt}; }
constexpr Row Shadows(int32_t opensAt) { return {"Shadows ", FourCC("shad"), opensAt}; }
constexpr Row kContrast = {"Contrast ", FourCC("cont"), 0};
constexpr Row kMidtones = {"Midtones ", FourCC("mids"), 0};

// A null gammaLabel means that the dialog has no gamma slider. Labels are written exactly as the
// dialogs show them, which is why Gravolin's gamma alone ends in a blank.
const struct {
    std::string name;
    const char* gammaLabel;
    std::vector<Row> rows;
} kDialogs[] = {
    {"Gravolin",
     "Gamma ",
     {Luminosity(20), Saturation(30), Strength(100), Radius(30, "Micro "), Adaptation(40, "Soft Light "), kContrast,
      Highlights(5), Shadows(-5), kMidtones}},
    {"Vendrel",
     "Gamma",
     {Luminosity(20), Saturation(25), Strength(50), Radius(20), Adaptation(80, "Micro "), kContrast, Highlights(20),
      Shadows(-20), kMidtones}},
    {"Homarin",
     "Gamma",
     {Luminosity(0), Saturation(50), Strength(50), Radius(50), Adaptation(5), kContrast, Highlights(0), Shadows(0),
      kMidtones}},
    {"Ratora",
     "Gamma",
     {Luminosity(20), Saturation(25), Strength(80), Radius(20), Adaptation(10), kContrast, Highlights(20), Shadows(-20),
      kMidtones}},
    {"Photoreceptor",
     "Gamma",
     {WholeLuminosity(0), Saturation(50), Strength(20), Adaptation(90), kContrast, Highlights(0), Shadows(0),
      kMidtones}},
    {"Medivo", "Gamma", {WholeLuminosity(0), Saturation(2, 0.1f), kContrast, Highlights(0), Shadows(0)}},
    {"Exponential",
     "Gamma",
     {WholeLuminosity(1), Saturation(20, 0.05f), Adaptation(100), kContrast, Highlights(0), Shadows(0), kMidtones}},
    {"Sorvaly",
     nullptr,
     {{"Brightness", FourCC("brgt"), 0},
      {"Contrast", FourCC("cont"), 0},
      {"Hue", FourCC("mhue"), 0, 0, 360, 1},
      {"Saturation", FourCC("satu"), 0, 0, 100, 0.02f},
      {"Opacity", FourCC("opac"), 50, 0},
      {"X Radius", FourCC("xrad"), 32, 0, 256, 1},
      {"Y Radius", FourCC("yrad"), 32, 0, 256, 1},
      {"Sharpness", FourCC("shrp"), 0, 0}}},
};

void CheckRowAt(HWND dialog, const Row& row, int32_t position) {
    CAPTURE(std::string(row.label));
    CHECK(PositionOf(SliderOf(dialog, row.label)) == position);
    CHECK(NumberOf(dialog, row.label) == std::to_string(position));
}

TEST_CASE("each dialog has its buttons, its preview and room for all its controls") {
    for (const auto& [name, gammaLabel, rows] : kDialogs) {
        CAPTURE(name);
        Editor(name, Flat(12, 8, 8, 100)).Run([&](HWND dialog) {
            CHECK(TextOf(GetDlgItem(dialog, IDOK)) == "&OK");
            CHECK(TextOf(GetDlgItem(dialog, IDCANCEL)) == "&Cancel");
            CHECK(TextOf(GetDlgItem(dialog, ID_BEFORE_AFTER)) == "See Before");
            for (const int id : {ID_PREVIEW_AREA, ID_HISTOGRAM_AREA, ID_PREVIEW_SIZE}) CHECK(GetDlgItem(dialog, id));
            CHECK(bool(GetDlgItem(dialog, ID_PROGRESS_BAR)) == (name == "Gravolin" || name == "Sorvaly"));

            RECT client;
            GetClientRect(dialog, &client);
            // With neither class nor title given, this visits each direct child of the dialog.
            // RectOf already answers in client coordinates, so the edges compare directly with the
            // client area.
            for (HWND control = nullptr; (control = FindWindowExA(dialog, control, nullptr, nullptr));) {
                CHECK(RectOf(control).right <= client.right);
                CHECK(RectOf(control).bottom <= client.bottom);
            }
        });
    }
}

TEST_CASE("a gamma of 1 shows with a point, whatever the host's locale") {
    // German writes a decimal comma, so a number formatted by the locale would read 1,00. The
    // locale belongs to the whole process and has to be put back for the tests that follow.
    REQUIRE(std::setlocale(LC_NUMERIC, "German"));
    Editor("Medivo", Flat(8, 8, 8, 100)).Run([](HWND dialog) { CHECK(NumberOf(dialog, "Gamma") == "1.00"); });
    std::setlocale(LC_NUMERIC, "C");
}

TEST_CASE("each slider opens at its default, sets its own setting, and comes back where it was left") {
    for (const auto& [name, gammaLabel, rows] : kDialogs) {
        CAPTURE(name);
        Editor editor(name, host::DrawScene(12, 8, 8));
        // Neighbouring rows get different positions, 29, 30, 31 and so on, so that two sliders
        // saved under each other's keys are noticed. The index comes from the row's address, so
        // the argument must be an element of rows and not a copy.
        const auto chosen = [&](const Row& row) { return row.high == 10 ? -3 : 29 + int32_t(&row - rows.data()); };

        const auto moveAll = [&](HWND dialog) {
            CHECK(TextOf(dialog) == " " + name + (name == "Sorvaly" ? "" : " Operator") + " v1.0");
            for (const Row& row : rows) {
                CheckRowAt(dialog, row, row.opensAt);
                const HWND slider = SliderOf(dialog, row.label);
                CHECK(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0) == row.low);
                CHECK(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0) == row.high);
                CHECK(SendMessageW(slider, TBM_GETPAGESIZE, 0, 0) == (row.high == 10 ? 1 : 5));
                Drag(slider, chosen(row));
            }
            if (!gammaLabel) return;
            CHECK(NumberOf(dialog, gammaLabel) == "1.00");
            Drag(SliderOf(dialog, gammaLabel), 150);
        };
        REQUIRE(editor.Run(moveAll) == kNoError);
        // An exact comparison: the product is taken in float, as 30 * 0.02f, and only then widened
        // to the saved double.
        for (const Row& row : rows) CHECK(Saved(editor, row.key) == float(chosen(row)) * row.step);

        const auto lookAgain = [&](HWND dialog) {
            for (const Row& row : rows) CheckRowAt(dialog, row, chosen(row));
            if (!gammaLabel) return;
            CHECK(NumberOf(dialog, gammaLabel) == "1.50");
            // The slider itself opens at 100 again, although the number beside it shows the saved
            // gamma of 1.50.
            CHECK(PositionOf(SliderOf(dialog, gammaLabel)) == 100);
        };
        // Taken after the first run, so it holds that run's result, which the cancelled second run
        // must leave alone.
        const Document before = editor.host.document;
        CHECK(editor.Run(lookAgain, IDCANCEL, false) == kUserCancelled);
        CHECK(editor.host.document == before);
    }
}

TEST_CASE("the preview follows a released slider, the before/after button and the size list") {
    Editor editor("Ratora", Flat(120, 80, 8, 128));
    const auto use = [&](HWND dialog) {
        // A point outside the picture at each size used here, kept to recognise an erased preview
        // later.
        const float background = PreviewAt(dialog, 200, 200);
        CHECK(TextOf(GetDlgItem(dialog, ID_PREVIEW_SIZE)) == "50%");
        // At 50% the 120 by 80 picture takes 60 by 40 pixels, so this is its last one. Ratora's
        // defaults turn a level of 128 into 92.
        CHECK(PreviewAt(dialog, 59, 39) == 92);
        CHECK(PreviewAt(dialog, 61, 20) == 0);  // The frame.

        // One grey makes one bar, the full height of the histogram.
        const RECT area = RectOf(GetDlgItem(dialog, ID_HISTOGRAM_AREA));
        const Document screen = Screenshot(dialog);
        const int32_t width = area.right - area.left;
        int32_t bar = 0;
        while (bar < width && screen.At(area.left - 1 + bar, area.top + 1, 0) == 255) ++bar;
        // The bar's distance from the left edge, scaled from the width of the area to 0 to 255, is
        // the level it stands for. One level of rounding is allowed.
        CHECK(std::abs(bar * 255 / width - 92) <= 1);

        PressButton(dialog, ID_BEFORE_AFTER);
        CHECK(TextOf(GetDlgItem(dialog, ID_BEFORE_AFTER)) == "See After");
        CHECK(PreviewAt(dialog, 0, 0) == 128);
        PressButton(dialog, ID_BEFORE_AFTER);
        CHECK(TextOf(GetDlgItem(dialog, ID_BEFORE_AFTER)) == "See Before");

        const HWND midtones = SliderOf(dialog, "Midtones ");
        // The number follows the key as it goes down, but the preview keeps its old level of 92
        // until the key is released.
        SendMessageW(midtones, WM_KEYDOWN, VK_END, 0);
        CHECK(NumberOf(dialog, "Midtones ") == "100");
        CHECK(PreviewAt(dialog, 0, 0) == 92);
        SendMessageW(midtones, WM_KEYUP, VK_END, 0);
        CHECK(PreviewAt(dialog, 0, 0) == 255);

        Choose(dialog, ID_PREVIEW_SIZE, "100%");
        CHECK(PreviewAt(dialog, 119, 79) == 255);
        Choose(dialog, ID_PREVIEW_SIZE, "16.75%");
        // 16 by 24 is a fifth of the document's 80 by 120, whatever the percentage in the list
        // says.
        CHECK(editor.host.CurrentRequest().in == VRect{0, 0, 16, 24});
        // The corner of the full-size picture shows background again, so the larger preview was
        // erased.
        CHECK(PreviewAt(dialog, 119, 79) == background);
    };
    CHECK(editor.Run(use) == kNoError);
    // The render uses the midtones of 100 left by the End key; with the defaults it would give 92.
    CHECK(editor.host.document == Flat(120, 80, 8, 255));
}

TEST_CASE("a preview that loses its memory is erased, and the dialog works on") {
    Editor editor("Vendrel", Flat(40, 40, 8, 60));
    const auto use = [&](HWND dialog) {
        const float picture = PreviewAt(dialog, 2, 2);
        // Set only once the dialog is open with a good preview, so that the failure hits the new
        // size and not the opening.
        editor.host.services.fails = [](host::Callback callback) { return callback == host::Callback::kAllocateBlock; };
        Choose(dialog, ID_PREVIEW_SIZE, "100%");
        CHECK(PreviewAt(dialog, 2, 2) == PreviewAt(dialog, 200, 200));
        editor.host.services.fails = nullptr;
        Choose(dialog, ID_PREVIEW_SIZE, "25%");
        // The picture is flat, so its level can be compared between sizes.
        CHECK(PreviewAt(dialog, 2, 2) == picture);
    };
    CHECK(editor.Run(use) == kNoError);
}

TEST_CASE("a single pixel gets a dialog and is rendered") {
    Editor editor("Ratora", Flat(1, 1, 8, 128));
    CHECK(editor.Run([](HWND dialog) { Screenshot(dialog); }) == kNoError);
    CHECK(editor.host.document == Flat(1, 1, 8, 92));
}

TEST_CASE("Exponential's first preview shows the settings as they were loaded") {
    Editor editor("Exponential", Flat(8, 8, 8, 255));
    // 1.9 lies between two positions of a slider with steps of 1. The first preview uses it as
    // loaded and gives 217; the slider then settles it on a whole position, and the render gives
    // 161.
    editor.host.services.registry["d9543b0c-3c91-11d4-97bc-00b0d0204901"] = {{FourCC("lumi"), 0, 1.9}};
    CHECK(editor.Run([](HWND dialog) { CHECK(PreviewAt(dialog, 0, 0) == 217); }) == kNoError);
    CHECK(editor.host.document == Flat(8, 8, 8, 161));
}

TEST_CASE("Sorvaly's mode list") {
    constexpr int kModeList = 300;
    Editor editor("Sorvaly", Flat(8, 8, 8, 100));
    const auto chooseMultiply = [](HWND dialog) {
        CHECK(TextOf(GetDlgItem(dialog, kModeList)) == "Screen");
        // The order matters as well as the names, because the item's index is what gets saved:
        // Multiply is second and is stored as 1.
        for (int index = 0; const char* mode : {"Screen", "Multiply", "Overlay", "Additive", "Subtractive"}) {
            Choose(dialog, kModeList, mode);
            CHECK(SendDlgItemMessageW(dialog, kModeList, CB_GETCURSEL, 0, 0) == index++);
        }
        Choose(dialog, kModeList, "Multiply");
        CHECK(PreviewAt(dialog, 0, 0) == 69);
        PressButton(dialog, ID_BEFORE_AFTER);  // The render blends all the same.
    };
    REQUIRE(editor.Run(chooseMultiply) == kNoError);
    CHECK(editor.host.document == Flat(8, 8, 8, 69));
    CHECK(Saved(editor, FourCC("mode")) == 1);
    // A second run on the same editor finds the saved mode in place of the default, Screen.
    editor.Run([](HWND dialog) { CHECK(TextOf(GetDlgItem(dialog, kModeList)) == "Multiply"); });
}

TEST_CASE("Gravolin's progress bar moves with the preview, and Sorvaly's stays") {
    for (const std::string name : {"Gravolin", "Sorvaly"}) {
        Editor editor(name, host::DrawScene(12, 8, 8));
        editor.Run([&](HWND dialog) {
            // Puts the bar at a place of its own first, so that a bar nobody touches still reads
            // 50, while Gravolin's new preview leaves it at 0.
            SendDlgItemMessageW(dialog, ID_PROGRESS_BAR, PBM_SETPOS, 50, 0);
            PressButton(dialog, ID_BEFORE_AFTER);
            CHECK(SendDlgItemMessageW(dialog, ID_PROGRESS_BAR, PBM_GETPOS, 0, 0) == (name == "Gravolin" ? 0 : 50));
        });
    }
}

}  // namespace
}  // namespace tonvale::test
