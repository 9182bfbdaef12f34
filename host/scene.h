// The built-in picture: a lake at dusk, with a sun brighter than white and shadows that hide detail.
#pragma once

#include "host/document.h"

namespace tonvale::host {

// Drawn with plain arithmetic only, so that it has the same samples under every maths library.
Document DrawScene(int32_t width, int32_t height, int32_t depth);

}  // namespace tonvale::host
