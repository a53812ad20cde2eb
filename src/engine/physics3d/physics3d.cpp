/*
 * Forwards the public 3D physics calls to the run's current world. The queries first check their
 * arguments, then bring them into the form that the probes expect, and pass the probe on with the
 * caller's buffer and mask.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/physics/checks.h"
#include "engine/physics3d/world3d.h"

namespace Engine::Physics3D {

void SetAutoSimulation(bool automatic) {
    World3D::Current().SetAutomatic(automatic);
}

void Simulate(float seconds) {
    World3D::Current().Simulate(seconds);
}

void SyncTransforms() {
    World3D::Current().Sync();
}

// A sphere is a capsule whose ends coincide, so the checks are left to `OverlapCapsule`.
int OverlapSphere(const Vector3& center, float radius, Results results, LayerMask mask) {
    return OverlapCapsule(center, center, radius, results, mask);
}

int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
               Results results, LayerMask mask) {
    Checks::RequireSound(center, "the query's centre");
    Checks::RequireSound(halfExtents, "the query's size");
    Checks::RequireSound(rotation, "the query's rotation");
    // Negative extents count by their size, so (-1, 2, 3) asks about the same box as (1, 2, 3).
    // The probe's pose needs a unit quaternion.
    const BoxProbe probe(center, glm::abs(halfExtents), glm::normalize(rotation));
    return World3D::Current().Overlap(probe, results, mask);
}

int OverlapCapsule(const Vector3& start, const Vector3& end, float radius, Results results,
                   LayerMask mask) {
    Checks::RequireSound(start, "the query's centre");
    Checks::RequireSound(end, "the query's centre");
    Checks::RequireSound(radius, "the query's radius");
    return World3D::Current().Overlap(CapsuleProbe(start, end, std::abs(radius)), results, mask);
}

}  // namespace Engine::Physics3D
