#pragma once

#include "lib/easing/easing.h"
#include "scene/tween/tween_extensions.h"

// The words of animation; see vocabulary.h.

namespace Easing = Quarn::Tween::Easing;
using Quarn::Tween::Tween, Quarn::Tween::TweenRemove;
