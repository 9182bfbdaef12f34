// The about box. Windows builds get it from win/; native programs bring their own.
#pragma once

#include "platform/host_abi.h"

namespace tonvale {

// Shows the module's about text over the host's window, until a click, Esc or Enter.
void OpenAboutDialog(const AboutRecord& record);

}  // namespace tonvale
