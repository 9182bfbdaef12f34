/*
 * Rescales samples from the old depth's white to the new one's, so 255 at 8 bits becomes 32768 at
 * 16 and 1.0 at 32.
 */
#include "host/document.h"

#include "platform/numeric.h"

namespace tonvale::host {

Document ConvertDepth(Document document, int32_t depth) {
    const float oldWhite = document.White();
    document.depth = depth;
    const float white = document.White();
    for (float& sample : document.samples) {
        sample = sample / oldWhite * white;
        if (depth != 32) sample = float(RoundClamp(sample, int32_t(white)));
    }
    return document;
}

}  // namespace tonvale::host
