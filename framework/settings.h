// The locked parameter record to and from the host's descriptor registry, which outlasts host restarts.
#pragma once

#include "platform/host_abi.h"

namespace tonvale {

// Both stop at the first error and give its code. A filter works without its saved settings, so no code of theirs
// need reach the host.
SPErr LoadSettings();
SPErr SaveSettings();

}  // namespace tonvale
