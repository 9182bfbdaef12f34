/*
 * Turns image files into documents and back. ReadImage goes by content: a file starting with "PF"
 * is parsed here, and other files are loaded whole and decoded by stb_image as float, 16-bit or
 * 8-bit samples. WriteImage goes by extension and writes under a temporary name that is renamed at
 * the end. Failures leave through Fail as a runtime_error, except that a decoder short of memory
 * throws bad_alloc.
 */
#include "host/image_files.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNM
#define STBI_ONLY_HDR
#define STBI_NO_STDIO
#define STBI_NO_THREAD_LOCALS
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace tonvale::host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& path, const std::string& reason) {
    throw std::runtime_error(std::string("cannot ") + action + " " + path.string() + ": " + reason);
}

std::string Extension(const fs::path& path) {
    std::string extension = path.extension().string();
    // The cast matters because tolower is undefined for a negative char. With it ".PNG" counts as
    // ".png".
    for (char& letter : extension) letter = char(std::tolower(uint8_t(letter)));
    return extension;
}

// A PFM's rows run from the bottom up.
template <class Picture, class Action>
void ForEachPfmRow(Picture& document, Action action) {
    for (int32_t y = document.height; y-- > 0;) {
        action(&document.samples[document.Index(0, y, 0)], document.width * 3 * std::streamsize{sizeof(float)});
    }
}

// The get() after the header takes the single whitespace character before the binary samples;
// without it every float would be read one byte off.
Document ReadPfm(std::istream& file, uintmax_t fileSize, const fs::path& path) {
    std::string magic;
    int32_t width = 0;
    int32_t height = 0;
    float scale = 0;
    (file >> magic >> width >> height >> scale).get();
    // A pixel takes 12 bytes, so a 1200-byte file can claim at most 100 of them. Checking this
    // before the document is made keeps a false header from asking for huge memory, and the 64-bit
    // product cannot overflow. The header's own bytes are not deducted, so a slightly short file
    // is caught after the read.
    if (!file || width < 1 || height < 1 || uint64_t(width) * height > fileSize / 12) Fail("read", path, "a bad PFM");

    Document document(width, height, 32);
    ForEachPfmRow(document, [&](float* row, std::streamsize bytes) { file.read(reinterpret_cast<char*>(row), bytes); });
    if (!file) Fail("read", path, "a bad PFM");

    // The sign of the scale gives the byte order: positive means big-endian and needs a swap,
    // negative is kept as read. Its size is not applied to the samples.
    const bool bigEndian = scale > 0;
    if (bigEndian) {
        for (float& sample : document.samples) {
            sample = std::bit_cast<float>(__builtin_bswap32(std::bit_cast<uint32_t>(sample)));
        }
    }
    return document;
}

template <class Sample>
Document Decode(Sample* (*load)(const stbi_uc*, int, int*, int*, int*, int), const std::vector<stbi_uc>& bytes,
                const fs::path& path) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<Sample, void (*)(void*)> samples(
        load(bytes.data(), int(bytes.size()), &width, &height, nullptr, 3), stbi_image_free);
    // Running out of memory says nothing about the file, so it must not be reported as a bad
    // image.
    if (!samples && stbi_failure_reason() && stbi_failure_reason() == std::string("outofmem")) throw std::bad_alloc();
    if (!samples || width < 1 || height < 1) Fail("read", path, "not a whole PNG, JPEG, PPM, Radiance or PFM image");

    // The sample type sets the depth: one byte gives 8, two give 16 and a float gives 32.
    Document document(width, height, 8 * sizeof(Sample));
    std::copy_n(samples.get(), document.samples.size(), document.samples.begin());
    if (document.depth == 16) {
        // The file's white is 65535 and the document's is 32768, so 65535 becomes 32768 and 32768
        // becomes 16384.
        for (float& sample : document.samples) sample = std::round(sample * document.White() / UINT16_MAX);
    }
    return document;
}

void WritePfm(std::ostream& file, const Document& document) {
    const Document floats = ConvertDepth(document, 32);
    // The negative scale declares little-endian samples, matching the bytes written below.
    file << "PF\n" << floats.width << ' ' << floats.height << "\n-1.0\n";
    ForEachPfmRow(floats, [&](const float* row, std::streamsize bytes) {
        file.write(reinterpret_cast<const char*>(row), bytes);
    });
}

void WritePng(std::ostream& file, const Document& document) {
    std::vector<uint8_t> bytes(document.samples.size());
    std::ranges::transform(ConvertDepth(document, 8).samples, bytes.begin(),
                           [](float level) { return uint8_t(level); });
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ostream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // The 0 is the row stride and means tightly packed rows. An encoder failure is turned into a
    // stream failure, so WriteImage has one state to test.
    if (!stbi_write_png_to_func(write, &file, document.width, document.height, 3, bytes.data(), 0)) {
        file.setstate(std::ios::failbit);
    }
}

// Removes its file, unless that has been renamed.
struct TemporaryFile {
    // After a successful rename nothing is left at this path and the removal does nothing. The
    // error code keeps the destructor from throwing.
    ~TemporaryFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    fs::path path;
};

}  // namespace

Document ReadImage(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Anything but a regular file counts as size 0 and is refused. The upper limit exists because
    // stb_image takes its length as an int.
    const uintmax_t size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    if (!file || error || size == 0 || size > INT32_MAX) Fail("read", path, "the file is missing, empty or unreadable");

    const bool isPfm = file.get() == 'P' && file.get() == 'F';
    // A file of one byte may have hit its end in the test above, and seeking needs the flags
    // cleared.
    file.clear();
    file.seekg(0);
    if (isPfm) return ReadPfm(file, size, path);

    std::vector<stbi_uc> bytes(static_cast<size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    // The order keeps precision: the plain loader would also accept Radiance and 16-bit files, but
    // reduce them to 8 bits.
    if (stbi_is_hdr_from_memory(bytes.data(), int(size))) return Decode(stbi_loadf_from_memory, bytes, path);
    if (stbi_is_16_bit_from_memory(bytes.data(), int(size))) return Decode(stbi_load_16_from_memory, bytes, path);
    return Decode(stbi_load_from_memory, bytes, path);
}

void CheckWritable(const fs::path& path) {
    if (Extension(path) != ".png" && Extension(path) != ".pfm") {
        Fail("write", path, "the name must end in .png or .pfm");
    }
}

void WriteImage(const fs::path& path, const Document& document) {
    CheckWritable(path);
    // Adding to the full name, as in out.png.unfinished, keeps the file in the target's folder,
    // where a rename can replace the old picture in one step. It is declared before the stream, so
    // the stream closes before the removal.
    const TemporaryFile temporary{fs::path(path) += ".unfinished"};
    std::ofstream file(temporary.path, std::ios::binary);
    (Extension(path) == ".png" ? WritePng : WritePfm)(file, document);
    // Closing flushes the last bytes, so a full disk shows up in the test below, and Windows will
    // not rename a file that is open.
    file.close();

    std::error_code error;
    if (file) fs::rename(temporary.path, path, error);
    if (!file || error) Fail("write", path, "the folder is missing, full or read-only");
}

}  // namespace tonvale::host
