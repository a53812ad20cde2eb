#pragma once

#include "scene/binding/transform_comp.h"

namespace Quarn::QuarnEcsIntegration::Parent {

/// Holds its entity at a pose relative to another entity, which must have a `TransformComp`.
struct ParentComp : IComponent {
    Entity parentEntity = Entity::Null;
    Vector3 localPosition;
    Quaternion localRotation;

    bool operator==(const ParentComp&) const = default;
};

/// Holds its entity at a pose relative to a transform.
struct ParentTransformComp : IComponent {
    Ref<Transform> parentTransform;
    Vector3 localPosition;
    Quaternion localRotation;

    bool operator==(const ParentTransformComp&) const = default;
};

/// Only the position follows.
struct ParentNoRotationSyncComp : ITag {};

/// Moves followers with their parents, and destroys those whose parent is gone.
class ParentSystem final : public System {
public:
    void Update() override;

private:
    template <class Link>
    using Followers = Filter<Link, TransformComp>;

    Followers<ParentComp> parentFilter =
        Followers<ParentComp>().ExcludeTag<ParentNoRotationSyncComp>();
    Followers<ParentTransformComp> parentTransformFilter =
        Followers<ParentTransformComp>().ExcludeTag<ParentNoRotationSyncComp>();
    Followers<ParentComp> parentNoRotFilter =
        Followers<ParentComp>().Tag<ParentNoRotationSyncComp>();
    Followers<ParentTransformComp> parentTransformNoRotFilter =
        Followers<ParentTransformComp>().Tag<ParentNoRotationSyncComp>();

    ENGINE_DESCRIBE(ParentSystem, (System), parentFilter, parentTransformFilter, parentNoRotFilter,
                    parentTransformNoRotFilter)
};

}  // namespace Quarn::QuarnEcsIntegration::Parent
