#include "lib/physics/physics_utils.h"

#include "engine/core/time.h"

namespace QuarnLib::Utils::PhysicsUtils {

Vector3 GetSpringForce(const Engine::Rigidbody& rigidbody, const Vector3& targetPos,
                       const Vector3& targetVelocity, float frequency, float damping) {
    constexpr float stiffnessPerSquaredFrequency = 9;
    constexpr float dragPerFrequency = 4.5F;
    const float stiffness = stiffnessPerSquaredFrequency * frequency * frequency;
    const float drag = dragPerFrequency * frequency * damping;
    const float dt = Engine::Time::FixedDeltaTime();
    const float gain = 1 / (1 + drag * dt + stiffness * dt * dt);
    return stiffness * gain * (targetPos - rigidbody.Position()) +
           (drag + stiffness * dt) * gain * (targetVelocity - rigidbody.Velocity());
}

void Spring(Engine::Rigidbody& rigidbody, const Vector3& targetPos, const Vector3& targetVelocity,
            float frequency, float damping) {
    rigidbody.AddForce(GetSpringForce(rigidbody, targetPos, targetVelocity, frequency, damping));
}

}  // namespace QuarnLib::Utils::PhysicsUtils
