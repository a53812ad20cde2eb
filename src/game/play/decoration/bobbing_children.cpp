/*
 * Moves each child to y = verticalMultiplier * wave, keeping x and z. The phase depends on x, so
 * neighbours bob one after another. A child without a renderer moves but is not painted.
 */
#include "game/play/decoration/bobbing_children.h"

#include "engine/core/time.h"

namespace TheGame::Scripts::Decoration {

void BobbingChildren::AnimateAndColorChange() {
    constexpr double unitsPerSecond = 100;  // how fast the wave travels
    for (const auto choosenChild : GetTransform()->Children()) {
        const Vector3 position = choosenChild->Position();
        const auto wave = static_cast<float>(
            std::sin(movementSpeed * (Engine::Time::Now() + position.x / unitsPerSecond)));
        choosenChild->SetPosition({position.x, verticalMultiplier * wave, position.z});

        // The wave lies in -1..1 and its sine in about -0.84..0.84, so the blend runs from 0.08 to
        // 0.92.
        const float blend = (std::sin(wave) + 1) / 2;
        if (const auto renderer = choosenChild->GetSceneObject()->GetBehaviour<Engine::Renderer>())
            Paint(*renderer, StartColor + (EndColor - StartColor) * blend);
    }
}

}  // namespace TheGame::Scripts::Decoration
