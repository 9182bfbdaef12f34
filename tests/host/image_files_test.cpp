/*
 * Checks reading and writing of picture files through real files in a temporary folder. Some
 * pictures make the round trip through the writer and the reader; others are spelled out byte by
 * byte, so that the reader is also tested without the writer. Bad input must end in a
 * std::runtime_error.
 */
#include "host/image_files.h"

#include <doctest/doctest.h>
#include <unistd.h>

#include <fstream>

#include "host/scene.h"
#include "tests/support/pictures.h"

namespace tonvale::test {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

struct Folder {
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }

    // The stream is a temporary, so the file is flushed and closed before ReadImage opens it. The
    // name has no extension, which leaves only the contents to tell the format.
    host::Document Read(const std::string& contents) const {
        std::ofstream(path / "in", std::ios::binary) << contents;
        return host::ReadImage(path / "in");
    }

    // Initialised before the constructor's body uses it; the process id keeps parallel runs apart.
    const fs::path path = fs::temp_directory_path() / ("tonvale-" + std::to_string(getpid()));
};

TEST_CASE_FIXTURE(Folder, "what is written comes back") {
    for (const auto& [name, depth] : {std::pair{"a.PNG", 8}, {"a.pfm", 32}}) {
        host::WriteImage(path / name, host::DrawScene(9, 7, depth));
        CHECK(host::ReadImage(path / name) == host::DrawScene(9, 7, depth));
    }
}

TEST_CASE_FIXTURE(Folder, "deep files open at their own depth, the right way up") {
    // The s suffix keeps the zero bytes. The bytes are 1.0 and 2.0 in big-endian order, which the
    // positive scale announces; PFM stores the bottom row first, hence 2 before 1.
    const std::string one = "\x3F\x80\0\0"s, two = "\x40\0\0\0"s;
    CHECK(Read("PF\n1 2\n1.0\n" + one + one + one + two + two + two).samples == Greys({2, 1}));
    // The shared exponent 0x83 is 131, and 131 - 136 = -5, so 128, 64 and 32 are divided by 32.
    CHECK(Read("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x80\x40\x20\x83") == RowOf(32, {4, 2, 1}));

    // One pixel of 65535, 32768, 0, stored uncompressed; the reader checks no checksums.
    const std::string png =
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\1\0\0\0\1\x10\2\0\0\0sum."
        "\0\0\0\x12IDAT\x78\1\1\7\0\xF8\xFF\0\xFF\xFF\x80\0\0\0sum.sum.\0\0\0\0IENDsum."s;
    CHECK(Read(png) == RowOf(16, {32768, 16384, 0}));
}

TEST_CASE_FIXTURE(Folder, "a bad file is an error") {
    for (const char* contents : {"", "P", "text", "PF\n1 1\n-1\nshort", "PF\n99999 99999\n-1\n", "PF\n-1 1\n-1\n"}) {
        CHECK_THROWS_AS(Read(contents), std::runtime_error);
    }
    CHECK_THROWS_AS(host::ReadImage(path), std::runtime_error);
    CHECK_THROWS_AS(host::WriteImage(path / "a.gif", Flat(1, 1, 8, 0)), std::runtime_error);
    CHECK_THROWS_AS(host::WriteImage(path / "missing/a.png", Flat(1, 1, 8, 0)), std::runtime_error);
}

}  // namespace
}  // namespace tonvale::test
