// The controls that every settings dialog has. Macros, because the resource compiler reads this too.
#pragma once

#define ID_BEFORE_AFTER 3
#define ID_PREVIEW_AREA 52
#define ID_HISTOGRAM_AREA 99
#define ID_PREVIEW_SIZE 100
#define ID_PROGRESS_BAR 201  // Only some have this one.
