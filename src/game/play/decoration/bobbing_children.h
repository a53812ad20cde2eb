#pragma once

#include "engine/render/renderer.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Decoration {

/// Bobs its object's children up and down in a wave along x, and colours each by its height.
class BobbingChildren : public Behaviour {
public:
    float verticalMultiplier = 3;  ///< the wave's height above and below y = 0
    float movementSpeed = 5;       ///< radians a second
    Color StartColor;              ///< toward the bottom
    Color EndColor;                ///< toward the top

    void AnimateAndColorChange();

protected:
    virtual void Paint(Engine::Renderer& renderer, Color color) = 0;

private:
    void Update() final { AnimateAndColorChange(); }

    ENGINE_DESCRIBE(BobbingChildren, (Behaviour), verticalMultiplier, movementSpeed, StartColor,
                    EndColor)
};

/// Colours through a property block, so the children go on sharing their material.
class AnimatingColorChanger final : public BobbingChildren {
private:
    void Paint(Engine::Renderer& renderer, Color color) override {
        _propBlock.SetColor(Engine::Properties::color, color);
        renderer.SetPropertyBlock(_propBlock);
    }

    Engine::PropertyBlock _propBlock;
};

/// Colours a material of each child's own.
class MaterialAnimatingColorChanger final : public BobbingChildren {
private:
    void Paint(Engine::Renderer& renderer, Color color) override {
        renderer.OwnMaterial()->SetMainColor(color);
    }
};

}  // namespace TheGame::Scripts::Decoration
