#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;  ///< seconds left; every line lasts at least to the end of its frame
};

/// World-space lines for looking inside a scene. Gizmos go to the same list.
namespace DebugLines {

void Draw(const Vector3& start, const Vector3& end, Color color = Colors::white,
          float duration = 0);

/// Oldest first.
const std::vector<DebugLine>& All();
void Clear();

/// Whether cameras draw the lines over their picture. At first only in an editor.
bool Visible();
void SetVisible(bool visible);

/// For the frame loop: drops the lines whose time is up.
void Age(float seconds);

}  // namespace DebugLines
}  // namespace Engine
