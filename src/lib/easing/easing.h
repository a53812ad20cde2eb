#pragma once

#include "engine/reflect/describe.h"

/// Curves from a normalized time to progress. None clamps its argument. All give exactly 0 at 0 and
/// 1 at 1, but for `ElasticInOut`, which is off by 1/2048 at both ends.
namespace Quarn::Tween::Easing {

using EasingFunction = float (*)(float);

/// Authored data stores these numbers, so their order is fixed.
enum class EaseEnum {
    Linear,
    SmoothStart2,
    SmoothStart3,
    SmoothStart4,
    SmoothStart5,
    SmoothStart6,
    SmoothStop2,
    SmoothStop3,
    SmoothStop4,
    SmoothStop5,
    SmoothStop6,
    SmoothStart2Stop2,
    SmoothStart3Stop3,
    SmoothStart4Stop4,
    SmoothStart5Stop5,
    SmoothStart6Stop6,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    Sin,
};
ENGINE_DESCRIBE_ENUM(EaseEnum, Linear, SmoothStart2, SmoothStart3, SmoothStart4, SmoothStart5,
                     SmoothStart6, SmoothStop2, SmoothStop3, SmoothStop4, SmoothStop5, SmoothStop6,
                     SmoothStart2Stop2, SmoothStart3Stop3, SmoothStart4Stop4, SmoothStart5Stop5,
                     SmoothStart6Stop6, BounceIn, BounceOut, BounceInOut, ElasticIn, ElasticOut,
                     ElasticInOut, Sin)

/// Null for a number that names no curve.
EasingFunction GetEasingFunction(EaseEnum easingFunction);

float Linear(float normalizedTime);

float SmoothStart2(float normalizedTime);
float SmoothStart3(float normalizedTime);
float SmoothStart4(float normalizedTime);
float SmoothStart5(float normalizedTime);
float SmoothStart6(float normalizedTime);

float SmoothStop2(float normalizedTime);
float SmoothStop3(float normalizedTime);
float SmoothStop4(float normalizedTime);
float SmoothStop5(float normalizedTime);
float SmoothStop6(float normalizedTime);

float SmoothStart2Stop2(float normalizedTime);
float SmoothStart3Stop3(float normalizedTime);
float SmoothStart4Stop4(float normalizedTime);
float SmoothStart5Stop5(float normalizedTime);
float SmoothStart6Stop6(float normalizedTime);

float BounceIn(float k);
float BounceOut(float k);
float BounceInOut(float k);

float ElasticIn(float k);
float ElasticOut(float k);
float ElasticInOut(float k);

float Sin(float t);

}  // namespace Quarn::Tween::Easing
