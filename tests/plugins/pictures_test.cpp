// Whole pictures, with every setting away from neutral, so that a change to any step of an operator shows. The
// figures come from a plain, step-by-step calculation that shares no code with the operators.
#include <doctest/doctest.h>

#include "host/scene.h"
#include "tests/support/pictures.h"
#include "tests/support/suite.h"

namespace tonvale::test {
namespace {

// Sets up the current run as if each slider had been dragged to a position, in the order of the
// dialog's rows. There must be at least one position per slider, or at() throws.
void MoveSliders(const DialogLayout& dialog, const std::vector<int32_t>& positions) {
    for (size_t i = 0; i < dialog.sliders.size(); ++i) {
        // ValueOf applies the row's own scale, so the same position can mean different values in
        // two filters.
        CurrentSetting(dialog.sliders[i].field) = dialog.sliders[i].scale.ValueOf(positions.at(i));
    }
    // Gamma isn't in the list of sliders. Where the dialog has it, it gets a fixed value away from
    // 1, so that the gamma step shows too.
    if (dialog.gamma) CurrentSetting(dialog.gamma->field) = 1.25f;
}

TEST_CASE("three pixels of the scene through each operator") {
    constexpr VPoint kSmall = {131, 195};
    constexpr VPoint kLong = {67, 1981};  // Takes the half-size path.
    const std::vector usual = {35, 22, 70, 30, 12, 25, 15, 6, 45};
    const std::vector farEnds = {-80, 90, 95, 95, -30, -70, -40, -4, 100};
    // Each case has nine figures in 16-bit levels: red, green and blue for each of three pixels.
    // The sliders follow the row order of the case's own filter, which is why the lists differ in
    // length and can't be exchanged freely.
    const struct {
        const Filter& filter;
        VPoint size;
        std::vector<int32_t> sliders;
        Samples pixels;
    } cases[] = {
        {kGravolin, kSmall, usual, {15935, 13446, 16385, 14795, 14216, 18170, 8391, 8273, 10090}},
        {kGravolin, kLong, usual, {23149, 19480, 23812, 18755, 17859, 23010, 26165, 24285, 27391}},
        {kVendrel, kSmall, usual, {24521, 22347, 24918, 17689, 17293, 19982, 22306, 22139, 24747}},
        {kVendrel, kLong, usual, {30263, 27647, 30740, 22220, 21741, 24998, 28773, 28569, 31578}},
        {kVendrel, kSmall, farEnds, {5182, 3371, 5512, 5283, 4766, 8280, 2653, 2549, 4170}},
        {kRatora, kSmall, usual, {10123, 9550, 10228, 7075, 6994, 7547, 8505, 8468, 9052}},
        {kRatora, kSmall, farEnds, {3152, 1940, 3374, 1124, 952, 2124, 1818, 1738, 2984}},
        {kHomarin,
         kSmall,
         {35, 22, 70, 3, 12, 25, 15, 6, 45},
         {16012, 15118, 16171, 11056, 10915, 11857, 13443, 13382, 14318}},
        {kPhotoreceptor,
         kSmall,
         {3, 22, 30, 60, 12, 25, 15, 6},
         {20558, 19524, 20733, 15986, 15842, 16915, 18263, 18184, 19330}},
        {kMedivo, kSmall, {-2, 13, 12, 25, 15}, {10236, 8177, 10612, 5864, 5571, 7563, 7558, 7422, 9540}},
        {kExponential,
         kSmall,
         {3, 13, 70, 12, 25, 15, 6},
         {21052, 19497, 21315, 14082, 13748, 15907, 17679, 17554, 19385}},
        {kSorvaly,
         kSmall,
         {15, 20, 130, 70, 60, 9, 14, 40},
         {16001, 14322, 16424, 8837, 8875, 9799, 12097, 12214, 13329}},
        {kSorvaly,
         kSmall,
         {-30, -20, 330, 95, 95, 256, 200, 95},
         {13894, 12376, 16666, 9180, 9260, 12768, 11736, 11603, 14660}},
    };
    for (const auto& test : cases) {
        // One set of figures serves all depths that the filter offers.
        for (const int32_t depth : test.filter.Depths()) {
            CAPTURE(test.filter.name);
            CAPTURE(depth);
            // The scene is drawn at 8 bits and then converted, so that every depth starts from the
            // same values. Drawn directly at 16 or 32 bits, it could carry finer steps and give
            // other results.
            const Document in = host::ConvertDepth(host::DrawScene(test.size.h, test.size.v, 8), depth);
            // The result goes to 16 bits whatever the depth, to be compared in the same unit as
            // the figures.
            const Document out = host::ConvertDepth(
                Render(test.filter, in, [&] { MoveSliders(test.filter.plugin->dialog, test.sliders); }), 16);

            // One 8-bit level is about 128 levels of 16 bits, so the 400 allowed for 8 bits is
            // roughly three of its own levels.
            Samples pixels;
            // For 131 by 195 these are (32, 32), (65, 97) and (130, 194). The last is the corner,
            // where a fault in the handling of edges would show.
            for (const auto& [x, y] : {std::pair{in.width / 4, in.height / 6},
                                       {in.width / 2, in.height / 2},
                                       {in.width - 1, in.height - 1}}) {
                for (const int32_t plane : {0, 1, 2}) pixels.push_back(out.At(x, y, plane));
            }
            // The figures are for 16 bits; the other depths differ by their own rounding of the gamma step.
            CHECK(LargestDifference(pixels, test.pixels) <= (depth == 16 ? 1 : depth == 32 ? 8 : 400));
        }
    }
}

}  // namespace
}  // namespace tonvale::test
