#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace QuarnLib::DebugUtils::QrnDebug {

namespace Detail {

template <class T>
void Print(std::ostream& line, const T& value) {
    if constexpr (Engine::Vector<T>) {
        for (int axis = 0; axis < T::length(); ++axis) line << (axis ? ", " : "(") << value[axis];
        line << ')';
    } else {
        line << value;
    }
}

}  // namespace Detail

/// One information line of the arguments, joined with ", ": vectors, or whatever a stream takes.
template <class... Args>
void Log(const Args&... args) {
    std::ostringstream line;
    line << std::boolalpha;
    [[maybe_unused]] const char* separator = "";
    ((line << std::exchange(separator, ", "), Detail::Print(line, args)), ...);
    Engine::Log::Info(line.str());
}

/// The layers' names from the lowest up, each followed by ", ".
std::string LayerMaskToString(Engine::LayerMask layerMask);
void LogLayerMask(Engine::LayerMask layerMask);

}  // namespace QuarnLib::DebugUtils::QrnDebug
