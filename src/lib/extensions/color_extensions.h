#pragma once

#include "engine/math/color.h"

namespace QuarnLib::ColorExtensions {

constexpr Engine::Color QrnChangeAlpha(Engine::Color c, float newAlpha) {
    return c.WithAlpha(newAlpha);
}

}  // namespace QuarnLib::ColorExtensions
