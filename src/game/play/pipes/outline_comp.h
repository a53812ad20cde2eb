#pragma once

#include "engine/render/outline_renderer.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Outline {

/// The line around a pipe that tells the player what a drop would do.
struct OutlineComp : IComponent {
    Ref<Engine::OutlineRenderer> outlineRenderer;

    void SetActive(bool active) const { outlineRenderer->SetEnabled(active); }
    void SetColor(Color color) const { outlineRenderer->SetColor(color); }

    void Show(Color color) const {
        SetActive(true);
        SetColor(color);
    }

    /// Off, and white for the next time.
    void Clear() const {
        SetActive(false);
        SetColor(Engine::Colors::white);
    }

    bool operator==(const OutlineComp&) const = default;
    ENGINE_DESCRIBE(OutlineComp, (), outlineRenderer)
};

/// Keeps its object's renderer out of `GetAllMeshRenderers`.
class NotOutlineableMesh final : public Behaviour {
    ENGINE_DESCRIBE(NotOutlineableMesh, (Behaviour))
};

class OutlineSerialized final : public SerializedComponent<OutlineComp> {
public:
    void OnValidate() override;

    /// Authoring command: outlines every unmarked mesh renderer below this object, switched off.
    void GetAllMeshRenderers();
};

}  // namespace TheGame::Scripts::Outline
