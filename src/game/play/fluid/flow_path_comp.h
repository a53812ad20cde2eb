#pragma once

#include "game/common/vocabulary.h"
#include "game/plugins/spline/bezier_spline.h"

namespace TheGame::Scripts::Pipe {

/// One way through a pipe, from the check box at one opening to another opening.
struct FlowPathComp : IComponent {
    Ref<QuarnPlugins::Spline::BezierSpline> bezierSpline;
    Entity pipeEntity = Entity::Null;
    std::shared_ptr<std::vector<Vector3>> bezierPath;  ///< in the world; the drops on it share it
    Vector2 checkSize;
    int moneyBarDirection = 0;  ///< what a collector's bar takes when water enters here
    std::shared_ptr<Quarn::Ecs::DynamicArray<Entity>>
        entityInAreaList;  ///< the drops in the check box
    Ref<Transform> checkPosition;
    Vector3 exitDirection;
    Vector3 pipeFirstPos;
    Vector3 pipeInitialForward;
    Vector3 pipeInitialRight;

    /// Samples the spline where it is now.
    void CalculatePath() const;

    bool operator==(const FlowPathComp&) const = default;
    ENGINE_DESCRIBE(FlowPathComp, (), bezierSpline, checkSize, moneyBarDirection)
};

/// Authors a flow path. Its object's first child is the centre of the check box.
class FlowPathSerialized final : public SerializedComponent<FlowPathComp> {
public:
    Ref<GameObjectEntity> pipeEntity;

    ComponentValue GetComponentData(World& world) override;
    void OnValidate() override;

    ENGINE_DESCRIBE(FlowPathSerialized, (SerializedComponent<FlowPathComp>), pipeEntity)
};

/// A pipe's flow paths.
struct FlowPathHolderComp : IComponent {
    SharedList<Entity> flowPathEntity;

    bool operator==(const FlowPathHolderComp&) const = default;
};

class FlowPathHolderSerialized final : public SerializedComponent<FlowPathHolderComp> {
public:
    std::vector<Ref<GameObjectEntity>> flowPathEntity;

    ComponentValue GetComponentData(World& world) override;

    ENGINE_DESCRIBE(FlowPathHolderSerialized, (SerializedComponent<FlowPathHolderComp>),
                    flowPathEntity)
};

/// On the flow paths of a pipe that is being held.
struct CantEnterPipeTag : ITag {};

}  // namespace TheGame::Scripts::Pipe
