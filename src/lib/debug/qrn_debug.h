#pragma once

// The whole of `QrnDebug`, the toolbox for looking inside a running scene.

#include "lib/debug/box_debug.h"
#include "lib/debug/debug_drawing.h"
#include "lib/debug/debug_log.h"
#include "lib/debug/debug_objects.h"
#include "lib/debug/silent_drawing.h"
