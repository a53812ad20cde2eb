/*
 * Gives each physics layer a name constant and a function that looks up its index. The constant is
 * text and the function's result a number, so the two are not interchangeable. Each function
 * passes its own constant, which leaves the spelling of a layer in one place.
 */
#pragma once

#include "engine/scene/layers.h"

/// The layers by name, and by the index that the project's settings give each name.
namespace PhysicsLayers {

constexpr const char* Default = "Default";
constexpr const char* TransparentFX = "TransparentFX";
// The only one of these names with a space; the lookup needs it as it stands.
constexpr const char* IgnoreRaycast = "Ignore Raycast";
constexpr const char* Player = "Player";
constexpr const char* Water = "Water";
constexpr const char* UI = "UI";
constexpr const char* PlayerListener = "PlayerListener";
constexpr const char* PipeMeshCollider = "PipeMeshCollider";
constexpr const char* WorldMap = "WorldMap";
constexpr const char* Metaball = "Metaball";
constexpr const char* MetaballListener = "MetaballListener";
constexpr const char* InPipeMetaball = "InPipeMetaball";
constexpr const char* PipeEnterArea = "PipeEnterArea";
constexpr const char* PipeCollider = "PipeCollider";

// A function and not a constant like the animator hashes, so the lookup runs at each call and not
// during static initialisation. The result is an index, not a bit mask: index 4 corresponds to the
// mask 1 << 4, which is 16.
inline int DefaultLayer() {
    return Engine::Layers::Find(Default);
}
inline int TransparentFXLayer() {
    return Engine::Layers::Find(TransparentFX);
}
inline int IgnoreRaycastLayer() {
    return Engine::Layers::Find(IgnoreRaycast);
}
inline int PlayerLayer() {
    return Engine::Layers::Find(Player);
}
inline int WaterLayer() {
    return Engine::Layers::Find(Water);
}
inline int UILayer() {
    return Engine::Layers::Find(UI);
}
inline int PlayerListenerLayer() {
    return Engine::Layers::Find(PlayerListener);
}
inline int PipeMeshColliderLayer() {
    return Engine::Layers::Find(PipeMeshCollider);
}
inline int WorldMapLayer() {
    return Engine::Layers::Find(WorldMap);
}
inline int MetaballLayer() {
    return Engine::Layers::Find(Metaball);
}
inline int MetaballListenerLayer() {
    return Engine::Layers::Find(MetaballListener);
}
inline int InPipeMetaballLayer() {
    return Engine::Layers::Find(InPipeMetaball);
}
inline int PipeEnterAreaLayer() {
    return Engine::Layers::Find(PipeEnterArea);
}
// A different layer from PipeMeshCollider, with a lookup of its own.
inline int PipeColliderLayer() {
    return Engine::Layers::Find(PipeCollider);
}

}  // namespace PhysicsLayers
