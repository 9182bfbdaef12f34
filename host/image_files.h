// Pictures to and from files. A failure is a std::runtime_error whose text is one line for the user.
#pragma once

#include <filesystem>

#include "host/document.h"

namespace tonvale::host {

// PNG (8 or 16 bits), JPEG, PPM, Radiance .hdr or PFM, whatever the file is called.
Document ReadImage(const std::filesystem::path& path);

// Throws unless the name ends in .png or .pfm.
void CheckWritable(const std::filesystem::path& path);

// An 8-bit PNG or a PFM, by the name. The old file is replaced only once the new one is whole.
void WriteImage(const std::filesystem::path& path, const Document& document);

}  // namespace tonvale::host
