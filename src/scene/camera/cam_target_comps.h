#pragma once

#include "scene/binding/serialized_component.h"

// What an entity asks of the cameras. The follower moves at a minimum speed, in units a second,
// plus a multiple of the distance left. It turns likewise, by the degrees left.
namespace Quarn::CameraSystems {

/// Makes a component's `Default` the value that its authoring behaviour is reset to.
template <class T>
void MarkDefault(Engine::TypeBuilder<T>& type) {
    type.template Mark<QuarnEcsIntegration::OnResetAttribute>("Default");
}

/// The follower camera keeps the world offset from this target that it has at the start.
struct CamTargetFollowComp : IComponent {
    Vector3 camInitLocalPos;
    Quaternion camInitLocalRotation;
    Vector3 camOffset;  ///< worked out at the start
    float camMinSpeed = 0;
    float camExtraSpeedFromDistanceMultiplier = 0;

    bool operator==(const CamTargetFollowComp&) const = default;

private:
    static CamTargetFollowComp Default();
    static void DescribeMore(Engine::TypeBuilder<CamTargetFollowComp>& type) { MarkDefault(type); }

    ENGINE_DESCRIBE(CamTargetFollowComp, (), camInitLocalPos, camInitLocalRotation, camOffset,
                    camMinSpeed, camExtraSpeedFromDistanceMultiplier, Default)
};

/// The follower camera keeps a pose relative to this target, and so turns with it.
struct CamTargetFollowLookComp : IComponent {
    Vector3 camLocalPos;
    float camMinSpeed = 0;
    float camExtraSpeedFromDistanceMultiplier = 0;
    Quaternion camLocalRotation;
    float camMinRotationSpeed = 0;
    float camExtraRotationSpeedDistanceMultiplier = 0;

    bool operator==(const CamTargetFollowLookComp&) const = default;

private:
    static CamTargetFollowLookComp Default();
    static void DescribeMore(Engine::TypeBuilder<CamTargetFollowLookComp>& type) {
        MarkDefault(type);
    }

    ENGINE_DESCRIBE(CamTargetFollowLookComp, (), camLocalPos, camMinSpeed,
                    camExtraSpeedFromDistanceMultiplier, camLocalRotation, camMinRotationSpeed,
                    camExtraRotationSpeedDistanceMultiplier, Default)
};

/// The follower camera turns toward this target.
struct CamTargetLookComp : IComponent {
    float camMinRotationSpeed = 0;
    float camExtraRotationSpeedDistanceMultiplier = 0;

    bool operator==(const CamTargetLookComp&) const = default;

private:
    static CamTargetLookComp Default();
    static void DescribeMore(Engine::TypeBuilder<CamTargetLookComp>& type) { MarkDefault(type); }

    ENGINE_DESCRIBE(CamTargetLookComp, (), camMinRotationSpeed,
                    camExtraRotationSpeedDistanceMultiplier, Default)
};

/// A box that every camera backs away from at the start, until it sees all of it.
struct CamTargetSeeComp : IComponent {
    Vector3 offset;  ///< the centre, in the target's space
    Vector3 size;    ///< along the world's axes

    bool operator==(const CamTargetSeeComp&) const = default;

private:
    static CamTargetSeeComp Default();
    static void DescribeMore(Engine::TypeBuilder<CamTargetSeeComp>& type) { MarkDefault(type); }

    ENGINE_DESCRIBE(CamTargetSeeComp, (), offset, size, Default)
};

}  // namespace Quarn::CameraSystems
