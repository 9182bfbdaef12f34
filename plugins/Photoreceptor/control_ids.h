// Photoreceptor's dialog has the usual rows less the radius, whose ids its gamma row takes.
#pragma once

#include "framework/tone_control_ids.h"

#define ID_OWN_GAMMA_NUMBER ID_RADIUS_NUMBER
#define ID_OWN_GAMMA_SLIDER ID_RADIUS_SLIDER
