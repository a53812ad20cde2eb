/*
 * Poses the double from its paired lists, then detaches it and switches it on. The overloads with
 * a force run the plain Activate first, so the push meets bodies that are already posed and
 * active. The serialized class hands its lists over as shared pointers, so it and the component
 * refer to the same vectors.
 */
#include "scene/physics/ragdoll_comp.h"

#include "lib/containers/checked_index.h"

namespace Quarn::QuarnEcsIntegration::SerializedComponents {

using ::QuarnLib::At;

void RagdollComp::SyncTransforms() const {
    // The model list sets the count: extra bones keep their pose, and a missing one throws after
    // the earlier bones have already moved.
    for (int i = 0; const Ref<Transform> model : Items(ragdollBoneTransformRefs)) {
        const Ref<Transform> bone = At(Items(ragdollBoneTransforms), i++);
        bone->SetLocalPosition(model->LocalPosition());
        bone->SetLocalRotation(model->LocalRotation());
    }
    // Here the bodies set the count, and the pose is copied through Position and Rotation instead
    // of the local pair.
    for (int i = 0; const auto body : Items(ragdollRigidbodies)) {
        const Ref<Transform> model = At(Items(ragdollRigidbodyRefs), i++);
        body->SetPosition(model->Position());
        body->SetRotation(model->Rotation());
    }
}

void RagdollComp::Activate() const {
    // Posing comes first, so a missing partner throws before the double is detached or shown.
    SyncTransforms();
    ragdollGameObject->GetTransform()->SetParent(nullptr);
    ragdollGameObject->SetActive(true);
}

void RagdollComp::Activate(const Vector3& force, Engine::ForceMode forceMode) const {
    Activate();
    for (const auto body : Items(ragdollRigidbodies)) body->AddForce(force, forceMode);
}

void RagdollComp::Activate(const Vector3& pos, const Vector3& force,
                           Engine::ForceMode forceMode) const {
    Activate();
    for (const auto body : Items(ragdollRigidbodies))
        body->AddForceAtPosition(force, pos, forceMode);
}

ComponentValue RagdollSerialized::GetComponentData(World& /*world*/) {
    // Designated initializers must follow the field order of RagdollComp, which differs from the
    // order in the serialized class.
    return RagdollComp{.ragdollGameObject = ragdollGameObject,
                       .ragdollBoneTransforms = ragdollBoneTransforms,
                       .ragdollBoneTransformRefs = ragdollBoneTransformRefs,
                       .ragdollRigidbodies = ragdollRigidbodies,
                       .ragdollRigidbodyRefs = ragdollRigidbodyRefs};
}

}  // namespace Quarn::QuarnEcsIntegration::SerializedComponents
