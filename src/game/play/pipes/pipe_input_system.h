#pragma once

#include "game/common/level/prefab_references.h"
#include "game/common/level/temp.h"
#include "game/play/pipes/pipe_collision_manager.h"
#include "game/play/pipes/pipe_comp.h"
#include "game/play/shop/create_from_pipe_menu_comp.h"
#include "scene/input/input_listener_comp.h"

namespace TheGame::Scripts::Pipe {

using Quarn::QuarnEcsIntegration::Input::InputListenerComp;

/// What the finger is holding; it sits beside the `InputListenerComp`.
struct PipeInputComp : IComponent {
    Entity holdedPipeEntity = Entity::Null;
    Vector3 oldInputPos;  ///< the point of the board where the touch began

    /// Starts a drag of the pipe from where it stands. A pipe that is still held is let go.
    void Hold(Entity pipe, const Vector2& touch);
    void LetGo();

    bool operator==(const PipeInputComp&) const = default;
};

class PipeInputSerialized final : public SerializedComponent<PipeInputComp> {};

/// The first pipe body within a finger's width of the point, or null.
Ref<Engine::Collider2D> PipeBodyAt(const Vector2& point, QuarnGame::Temp& buffers);

/// Picks up the pipe under a press, leads it after the finger and lets it go.
class PipeInputSystem final : public System {
public:
    void Update() override;

private:
    void Pick(PipeInputComp& hand, const Vector2& touch);

    Filter<InputListenerComp, PipeInputComp> inputListenerFilter;
    Filter<PipeComp> selectedPipeFilter =
        Filter<PipeComp>().Tag<SelectedPipeTag>().Exclude<UI::CreateFromPipeMenuComp>();
    std::shared_ptr<QuarnGame::Temp> tempBuffer;
    Ref<QuarnGame::PrefabReferences> prefabReferences;
    std::shared_ptr<PipeCollisionManager> pipeManager;

    ENGINE_DESCRIBE(PipeInputSystem, (System), inputListenerFilter, selectedPipeFilter, tempBuffer,
                    prefabReferences, pipeManager)
};

}  // namespace TheGame::Scripts::Pipe
