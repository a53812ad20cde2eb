/*
 * Maps a normalized time to progress with plain functions, and picks one by its enum number from a
 * table. Most curves come from a few building blocks: a power, its mirror image, and `Joined`,
 * which squeezes two curves into half the time and half the way each. The bounce and elastic
 * families have formulas of their own. Nothing here holds state.
 */
#include "lib/easing/easing.h"

#include <array>
#include <cmath>

#include "engine/math/scalar.h"

namespace Quarn::Tween::Easing {
namespace {

// Multiplies `power` copies of `t`: `Start<3>(0.5)` is 0.125.
template <int power>
float Start(float t) {
    float product = t;
    for (int i = 1; i < power; ++i) product *= t;
    return product;
}

// `Start` turned half a revolution about (0.5, 0.5), so it begins fast and ends slowly:
// `Stop<2>(0.25)` is 1 - 0.5625 = 0.4375.
template <int power>
float Stop(float t) {
    return 1 - Start<power>(1 - t);
}

/// One curve over the first half of the time and of the way, another over the second.
float Joined(EasingFunction in, EasingFunction out, float t) {
    // With `Start<2>` and `Stop<2>`, 0.25 gives 0.5 * 0.25 = 0.125 and 0.75 gives 0.5 * 0.75 + 0.5
    // = 0.875. The halves meet at 0.5 only if `in(1)` is 1 and `out(0)` is 0.
    const float doubled = 2 * t;
    return doubled < 1 ? 0.5F * in(doubled) : 0.5F * out(doubled - 1) + 0.5F;
}

// An upward-opening parabola, so `apex` is its lowest value. The steepness is 2.75 squared, which
// makes an arc that starts from 0 reach 1 at 4/11.
float BounceArc(float timeFromApex, float apex) {
    constexpr float steepness = 7.5625F;
    return steepness * timeFromApex * timeFromApex + apex;
}

constexpr float elasticDecay = 10;

float ElasticWave(float t) {
    constexpr float phase = 0.1F;
    constexpr float period = 0.4F;
    return std::sin((t - phase) * (2 * Engine::pi) / period);
}

}  // namespace

EasingFunction GetEasingFunction(EaseEnum easingFunction) {
    // Indexed by the enum's number, so the order must match `EaseEnum` exactly. The assertion
    // below compares only the count and would not notice two swapped entries.
    static constexpr std::array curves{Linear,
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
                                       Sin};
    static_assert(curves.size() == static_cast<std::size_t>(EaseEnum::Sin) + 1);
    // A negative number turns into a huge index here, so the one comparison rejects both ends of
    // the range.
    const auto index = static_cast<std::size_t>(easingFunction);
    return index < curves.size() ? curves[index] : nullptr;
}

float Linear(float normalizedTime) {
    return normalizedTime;
}

float SmoothStart2(float normalizedTime) {
    return Start<2>(normalizedTime);
}
float SmoothStart3(float normalizedTime) {
    return Start<3>(normalizedTime);
}
float SmoothStart4(float normalizedTime) {
    return Start<4>(normalizedTime);
}
float SmoothStart5(float normalizedTime) {
    return Start<5>(normalizedTime);
}
float SmoothStart6(float normalizedTime) {
    return Start<6>(normalizedTime);
}

float SmoothStop2(float normalizedTime) {
    return Stop<2>(normalizedTime);
}
float SmoothStop3(float normalizedTime) {
    return Stop<3>(normalizedTime);
}
float SmoothStop4(float normalizedTime) {
    return Stop<4>(normalizedTime);
}
float SmoothStop5(float normalizedTime) {
    return Stop<5>(normalizedTime);
}
float SmoothStop6(float normalizedTime) {
    return Stop<6>(normalizedTime);
}

float SmoothStart2Stop2(float normalizedTime) {
    return Joined(Start<2>, Stop<2>, normalizedTime);
}
float SmoothStart3Stop3(float normalizedTime) {
    return Joined(Start<3>, Stop<3>, normalizedTime);
}
float SmoothStart4Stop4(float normalizedTime) {
    return Joined(Start<4>, Stop<4>, normalizedTime);
}
float SmoothStart5Stop5(float normalizedTime) {
    return Joined(Start<5>, Stop<5>, normalizedTime);
}
float SmoothStart6Stop6(float normalizedTime) {
    return Joined(Start<6>, Stop<6>, normalizedTime);
}

float BounceIn(float k) {
    return 1 - BounceOut(1 - k);
}

float BounceOut(float k) {
    // Each arc meets the next at 1, so there is no jump: at 8/11 the second is 2/11 from its
    // middle and gives 0.25 + 0.75. The last one also ends at 1.
    if (k < 4.0F / 11) return BounceArc(k, 0);
    if (k < 8.0F / 11) return BounceArc(k - 6.0F / 11, 0.75F);
    if (k < 10.0F / 11) return BounceArc(k - 9.0F / 11, 0.9375F);
    return BounceArc(k - 21.0F / 22, 0.984375F);
}

float BounceInOut(float k) {
    return Joined(BounceIn, BounceOut, k);
}

float ElasticIn(float k) {
    // The formula alone would give -1/1024 at 0, so the ends are returned as they are.
    if (k == 0 || k == 1) return k;
    return -std::exp2(elasticDecay * (k - 1)) * ElasticWave(k - 1);
}

float ElasticOut(float k) {
    // Here it is the far end that needs this: the formula gives 1 + 1/1024 at 1.
    if (k == 0 || k == 1) return k;
    return std::exp2(-elasticDecay * k) * ElasticWave(k) + 1;
}

float ElasticInOut(float k) {
    const float fromMiddle = 2 * k - 1;
    const float swing =
        0.5F * std::exp2(-elasticDecay * std::abs(fromMiddle)) * ElasticWave(fromMiddle);
    // At the middle the wave is -1 and `swing` is -0.5, so both branches approach 0.5 and the
    // curve is unbroken.
    return fromMiddle < 0 ? -swing : swing + 1;
}

// The first quarter of a sine wave: steepest at 0 and level at 1, with about 0.707 halfway.
float Sin(float t) {
    return std::sin(t * Engine::pi * 0.5F);
}

}  // namespace Quarn::Tween::Easing
