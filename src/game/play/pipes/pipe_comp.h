#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/mesh_text.h"
#include "game/common/level/buy_card.h"

namespace TheGame::Scripts::Pipe {

/// What every pipe has. Taps and collectors differ only in the further components they carry.
struct PipeComp : IComponent {
    SharedList<Ref<SceneObject>> colliderGameobjs;  ///< switched off while the pipe is held
    Ref<Engine::PolygonCollider2D> meshCollider2D;  ///< the body, which is never switched off
    Ref<Transform> modelTransform;
    SharedList<Ref<Transform>> pipeInputPositions;  ///< the openings
    Ref<Transform> holdInputPos;  ///< the point that lies under the finger when the pipe is bought
    Vector3 defaultScale;         ///< of the model
    int pipeTypeIdx = 0;          ///< the kind: the `idx` of the card that makes it
    Ref<Engine::MeshText> levelText;
    Ref<Engine::SpriteRenderer> bannerColor;  ///< may be null
    int pipeLevel = 0;                        ///< from 1

    void SetActiveColliders(bool active) const;

    bool operator==(const PipeComp&) const = default;
    ENGINE_DESCRIBE(PipeComp, (), colliderGameobjs, meshCollider2D, modelTransform,
                    pipeInputPositions, holdInputPos, defaultScale, pipeTypeIdx, levelText,
                    bannerColor, pipeLevel)
};

/// Authors a pipe of level 1.
class PipeSerialized final : public SerializedComponent<PipeComp> {
public:
    /// Gives the pipe its kind; without one the authored `pipeTypeIdx` stands.
    std::shared_ptr<QuarnGame::BuyCardsScriptableObj> buyCard;

    ComponentValue GetComponentData(World& world) override;

    ENGINE_DESCRIBE(PipeSerialized, (SerializedComponent<PipeComp>), buyCard)
};

/// The pipe cannot be picked up.
struct StaticPipeTag : ITag {};
/// Kept in the pipe's save record.
struct CannotSellTag : ITag {};
/// The pipe that was picked or bought last.
struct SelectedPipeTag : ITag {};
/// The held pipe was let go in this frame.
struct PipeReleaseTag : ITag {};

class StaticPipeTagSerialized final : public SerializedTag<StaticPipeTag> {};
class CannotSellSerialized final : public SerializedTag<CannotSellTag> {};

}  // namespace TheGame::Scripts::Pipe
