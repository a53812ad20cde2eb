#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

// The value types that the library's two root namespaces both speak in.

namespace QuarnLib {
using Engine::Quaternion, Engine::Vector2, Engine::Vector3;
}

namespace Quarn::QuarnLib {
using Engine::Quaternion, Engine::Vector2, Engine::Vector3;
}
