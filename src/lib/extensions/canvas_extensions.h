#pragma once

#include "engine/ui/canvas.h"
#include "lib/extensions/mono_extensions.h"
#include "lib/vocabulary.h"

namespace QuarnLib::CanvasExtensions {

inline Vector2 QrnSizeDelta(const Engine::Canvas& c) {
    return MonoExtensions::QrnRectTransform(c)->SizeDelta();
}

}  // namespace QuarnLib::CanvasExtensions
