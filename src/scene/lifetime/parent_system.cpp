/*
 * Places followers relative to their parents by running one template over four filters, split by
 * kind of link and by whether rotation follows. The `ParentOf` overloads resolve the link, and a
 * null result destroys the follower.
 */
#include "scene/lifetime/parent_system.h"

#include "scene/binding/entity_extensions.h"

namespace Quarn::QuarnEcsIntegration::Parent {
namespace {

enum class Sync { Pose, PositionOnly };

Ref<Transform> ParentOf(const ParentComp& link) {
    return link.parentEntity.IsAlive() ? GetTransform(link.parentEntity) : nullptr;
}

Ref<Transform> ParentOf(const ParentTransformComp& link) {
    return link.parentTransform;
}

template <class Link>
void Follow(Filter<Link, TransformComp>& followers, Sync sync) {
    followers.ForEach([sync](Entity entity, Link& link, TransformComp& own) {
        const Ref<Transform> parent = ParentOf(link);
        if (!parent) {
            entity.Destroy();
            return;
        }
        own.transform->SetPosition(parent->TransformPoint(link.localPosition));
        // The order of the product matters: the local rotation applies within the parent's frame.
        if (sync == Sync::Pose) own.transform->SetRotation(parent->Rotation() * link.localRotation);
    });
}

}  // namespace

// Parents are read as they stand at that moment, so a follower whose parent is moved by a later
// call here trails it by a frame.
void ParentSystem::Update() {
    Follow(parentFilter, Sync::Pose);
    Follow(parentTransformFilter, Sync::Pose);
    Follow(parentNoRotFilter, Sync::PositionOnly);
    Follow(parentTransformNoRotFilter, Sync::PositionOnly);
}

}  // namespace Quarn::QuarnEcsIntegration::Parent
