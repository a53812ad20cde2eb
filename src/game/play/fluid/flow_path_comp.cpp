/*
 * Turns authored flow paths into components. Each converted path gets a point list and a drop list
 * of its own, which copies of the component then share.
 */
#include "game/play/fluid/flow_path_comp.h"

#include "scene/binding/game_object_entity_extensions.h"

namespace TheGame::Scripts::Pipe {

// Refills the list in place instead of replacing it, so drops that hold the same pointer see the
// new points. Both the spline and the list must be set before the call.
void FlowPathComp::CalculatePath() const {
    bezierSpline->CalculateSample();
    bezierPath->clear();
    for (const auto& sample : bezierSpline->samplePoints) bezierPath->push_back(sample.pos);
}

ComponentValue FlowPathSerialized::GetComponentData(World& /*world*/) {
    constexpr int usualDropsInBox = 16;
    FlowPathComp path = component;
    path.checkPosition = GetTransform()->Child(0);
    path.pipeEntity = pipeEntity->entity;
    // The list must exist before CalculatePath below, which writes through the pointer.
    path.bezierPath = std::make_shared<std::vector<Vector3>>();
    path.entityInAreaList = std::make_shared<Quarn::Ecs::DynamicArray<Entity>>(usualDropsInBox);
    path.CalculatePath();
    return path;
}

// Fills in only the references that were left empty: the spline is looked for among the children,
// the pipe among the parents.
void FlowPathSerialized::OnValidate() {
    if (!component.bezierSpline)
        component.bezierSpline =
            GetSceneObject()->GetBehaviourInChildren<QuarnPlugins::Spline::BezierSpline>();
    if (!pipeEntity) pipeEntity = GetSceneObject()->GetBehaviourInParent<GameObjectEntity>();
}

ComponentValue FlowPathHolderSerialized::GetComponentData(World& /*world*/) {
    return FlowPathHolderComp{.flowPathEntity =
                                  Share(Quarn::QuarnEcsIntegration::QrnToEntities(flowPathEntity))};
}

}  // namespace TheGame::Scripts::Pipe
