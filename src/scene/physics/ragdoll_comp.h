#pragma once

#include "engine/physics3d/rigidbody.h"
#include "lib/reflection/layer_attribute.h"
#include "scene/binding/i_on_inspector_gui.h"
#include "scene/binding/serialized_component.h"
#include "scene/shared_list.h"

namespace Quarn::QuarnEcsIntegration::SerializedComponents {

/// A limp double of an animated figure, switched off until it takes the figure's place. Each of its
/// bones and bodies is paired, by index, with the figure's transform that it copies.
struct RagdollComp : IComponent {
    Ref<SceneObject> ragdollGameObject;
    SharedList<Ref<Transform>> ragdollBoneTransforms;
    SharedList<Ref<Transform>> ragdollBoneTransformRefs;
    SharedList<Ref<Engine::Rigidbody>> ragdollRigidbodies;
    SharedList<Ref<Transform>> ragdollRigidbodyRefs;

    /// Copies the figure's pose. Throws `std::out_of_range` where a partner is missing.
    void SyncTransforms() const;

    /// Takes the pose, leaves its parent and comes to life.
    void Activate() const;
    /// The same, with a push on every body.
    void Activate(const Vector3& force,
                  Engine::ForceMode forceMode = Engine::ForceMode::VelocityChange) const;
    void Activate(const Vector3& pos, const Vector3& force,
                  Engine::ForceMode forceMode = Engine::ForceMode::VelocityChange) const;

    void OnInspectorGUI() const {}

    bool operator==(const RagdollComp&) const = default;
};
static_assert(IOnInspectorGUI<RagdollComp>);

class RagdollSerialized final : public SerializedComponent<RagdollComp> {
public:
    // These three record how the double was made; play does not read them.
    Ref<SceneObject> originalGameObject;
    ::QuarnLib::LayerAttribute ragdollLayer = -1;
    float headRadiusScale = 1;

    Ref<SceneObject> ragdollGameObject;
    SharedList<Ref<Transform>> ragdollBoneTransformRefs;
    SharedList<Ref<Transform>> ragdollBoneTransforms;
    SharedList<Ref<Engine::Rigidbody>> ragdollRigidbodies;
    SharedList<Ref<Transform>> ragdollRigidbodyRefs;

    ComponentValue GetComponentData(World& world) override;

    ENGINE_DESCRIBE(RagdollSerialized, (SerializedComponent<RagdollComp>), originalGameObject,
                    ragdollLayer, ragdollGameObject, ragdollBoneTransformRefs,
                    ragdollBoneTransforms, ragdollRigidbodies, ragdollRigidbodyRefs,
                    headRadiusScale)
};

}  // namespace Quarn::QuarnEcsIntegration::SerializedComponents
