#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/math/color.h"
#include "engine/scene/transform.h"

namespace Engine {

/// How a value travels from one key to the next.
enum class KeyEase { Smooth, Linear, In, Out, Step };
ENGINE_DESCRIBE_ENUM(KeyEase, Smooth, Linear, In, Out, Step)

/// The keys of one object. Each list of values is either empty or has a value for every time:
///
///     {"path": "Panel", "times": [0, 0.2, 0.3], "scale": [0, 1.1, 1], "alpha": [0, 1, 1]}
struct AnimationTrack {
    std::string path;          ///< below the animator's object; empty for that object itself
    std::vector<float> times;  ///< seconds, ascending
    KeyEase ease = KeyEase::Smooth;

    std::vector<Vector3> position;  ///< local; the anchored position of a rectangle
    std::vector<Vector3> rotation;  ///< Euler angles, so a key may be several turns from the last
    std::vector<float> angle;       ///< a rotation about z alone
    std::vector<Vector3> scale;
    std::vector<Color> color;  ///< of the object's sprites, graphics and texts
    std::vector<float> alpha;

    /// The object that the track moves, or null.
    Ref<Transform> TargetBelow(Transform& root) const;

    /// Moves the target's keyed values a share of the way to what they are at that time.
    void Apply(Transform& target, float time, float weight) const;

    /// Throws `std::invalid_argument` unless the keys are well formed.
    void OnAfterRead() const;

    ENGINE_DESCRIBE(AnimationTrack, (), path, times, ease, position, rotation, angle, scale, color,
                    alpha)
};

/// When playing passes its time, calls the described method of that name, with the argument as a
/// `std::string`, on the behaviours of the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string method = "HandleEvent";
    std::string argument;

    ENGINE_DESCRIBE(AnimationEvent, (), time, method, argument)
};

/// Keyed motion and colour for a tree of objects. It lasts until its last key or event.
struct AnimationClip : Asset {
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// Seconds.
    float Length() const;

    ENGINE_DESCRIBE(AnimationClip, (), loop, tracks, events)
};

}  // namespace Engine
