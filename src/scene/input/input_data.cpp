/*
 * Turns the pointer's stored pixel positions into rays and world points. Each ray is built at the
 * call from the main camera as it then stands, so there must be one, and a point kept from an
 * earlier frame can go stale. The z of the screen position is dropped.
 */
#include "scene/input/input_data.h"

#include "engine/render/camera.h"
#include "lib/geometry/vector_math.h"

namespace Quarn::QuarnEcsIntegration::Input {

namespace VectorMath = ::QuarnLib::Math::VectorMath;

Engine::Ray InputData::InputRay() const {
    return Engine::Camera::Main()->ScreenPointToRay(Vector2(inputScreenPos));
}

Vector3 InputData::InputRayAtX(float x) const {
    return VectorMath::RayToPointAtX(InputRay(), x);
}

Vector3 InputData::InputRayAtY(float y) const {
    return VectorMath::RayToPointAtY(InputRay(), y);
}

Vector3 InputData::InputRayAtZ(float z) const {
    return VectorMath::RayToPointAtZ(InputRay(), z);
}

Vector3 InputData::InputRayAtPlane(const Engine::Plane& plane) const {
    return VectorMath::RayPointOnPlane(InputRay(), plane);
}

Engine::Ray InputData::InputStartRay() const {
    // Only the screen point dates from the press: if the camera has moved since, this ray has
    // moved with it.
    return Engine::Camera::Main()->ScreenPointToRay(Vector2(inputScreenPosStart));
}

Vector3 InputData::InputStartRayAtX(float x) const {
    return VectorMath::RayToPointAtX(InputStartRay(), x);
}

Vector3 InputData::InputStartRayAtY(float y) const {
    return VectorMath::RayToPointAtY(InputStartRay(), y);
}

Vector3 InputData::InputStartRayAtZ(float z) const {
    return VectorMath::RayToPointAtZ(InputStartRay(), z);
}

Vector3 InputData::InputStartRayAtPlane(const Engine::Plane& plane) const {
    return VectorMath::RayPointOnPlane(InputStartRay(), plane);
}

}  // namespace Quarn::QuarnEcsIntegration::Input
