// Resources that every plug-in carries. Macros, because the resource compiler reads this too.
#pragma once

#define ID_MANIFEST 2
#define ID_ABOUT 16000  // Both the dialog and its string.
#define ID_ABOUT_TEXT 3
