#pragma once

#include "engine/render/outline_renderer.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Decoration {

/// An authoring aid that gives the outlines of its object's children one colour.
class BoundColorChanger final : public Behaviour {
public:
    Color color;

    void ChangeColor() const {
        for (const auto child : GetTransform()->Children()) {
            const auto outline = child->GetSceneObject()->GetBehaviour<Engine::OutlineRenderer>();
            if (outline) outline->SetColor(color);
        }
    }

private:
    ENGINE_DESCRIBE(BoundColorChanger, (Behaviour), color)
};

}  // namespace TheGame::Scripts::Decoration
