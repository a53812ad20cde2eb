#pragma once

#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

/// The three values that tweens drive. The scale is always the local one.
struct TweenPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};

    /// In the parent's space if `local`, else in the world's.
    static TweenPose Of(const Transform& transform, bool local);
    void WriteTo(Transform& transform, bool local) const;

    /// Plays the first kind that the tween has: position, else rotation, else scale.
    void Apply(ITween& tween, float nTime);
    /// Goes to the end of every kind that the tween has, which is where the next one starts.
    void SkipToEndOf(ITween& tween);
};

}  // namespace Quarn::Tween
