/*
 * Walks the layers from 0 upward to gather the names of those in a mask; an empty mask gives an
 * empty string.
 */
#include "lib/debug/debug_log.h"

namespace QuarnLib::DebugUtils::QrnDebug {

std::string LayerMaskToString(Engine::LayerMask layerMask) {
    std::string names;
    for (int layer = 0; layer < Engine::Layers::count; ++layer) {
        if (layerMask.Contains(layer)) names += Engine::Layers::Name(layer) + ", ";
    }
    return names;
}

void LogLayerMask(Engine::LayerMask layerMask) {
    Log(LayerMaskToString(layerMask));
}

}  // namespace QuarnLib::DebugUtils::QrnDebug
