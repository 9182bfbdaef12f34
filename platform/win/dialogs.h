// What a plug-in needs to show a modal dialog inside another program.
#pragma once

#include <windows.h>

#include "platform/host_abi.h"

namespace tonvale {

// The plug-in's own module, which holds its resources; not the host's.
HINSTANCE LookupModuleInstance();

// Null if the host names none.
HWND HostWindow(const PlatformData* platformData);

// Runs the dialog under the module's manifest, whatever the host's is. Gives its end code, or -1 if it cannot open.
INT_PTR DialogBoxInContext(HINSTANCE module, const char* templateName, HWND parent, DLGPROC procedure);

// Centres the dialog across its parent, a third of the way down, and keeps it on the screen.
void PositionOverParent(HWND dialog);

}  // namespace tonvale
