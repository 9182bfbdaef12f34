// The rectangles of the call in progress: the host's 32-bit ones where it has them, else its 16-bit ones.
#pragma once

#include "platform/host_abi.h"

namespace tonvale {

VRect ReadFilterRect();
VRect ReadInRect();
VRect ReadOutRect();

void WriteInRect(const VRect& rect);
void WriteOutRect(const VRect& rect);
void WriteMaskRect(const VRect& rect);

}  // namespace tonvale
