#include "lib/easing/interpolations.h"

namespace Quarn::Tween::Interpolations {
namespace {

using Engine::Quaternion, Engine::Vector2, Engine::Vector3;

template <class T>
T SampleBlended(std::span<const T> values, float nTime, T (*blend)(const T&, const T&, float)) {
    T from{};
    T to{};
    float fraction = 0;
    Sample(values, nTime, from, to, fraction);
    return fraction == 0 ? from : blend(from, to, fraction);
}

}  // namespace

float Interpolate(float start, float end, float nTime, Easing::EasingFunction f) {
    return Engine::LerpUnclamped(start, end, f(nTime));
}

float Sample(std::span<const float> values, float nTime) {
    return SampleBlended(values, nTime, Engine::Lerp<float>);
}

Vector3 Sample(std::span<const Vector2> values, float nTime) {
    return {SampleBlended(values, nTime, Engine::Lerp<Vector2>), 0};
}

Vector3 Sample(std::span<const Vector3> values, float nTime) {
    return SampleBlended(values, nTime, Engine::Lerp<Vector3>);
}

Quaternion Sample(std::span<const Quaternion> values, float nTime) {
    return SampleBlended(values, nTime, Engine::Slerp);
}

float NormalizedIdx(int i, int length) {
    return static_cast<float>(i) / (static_cast<float>(length) - 1);
}

float PingPong(float normalizedTime) {
    return normalizedTime < 0.5F ? 2 * normalizedTime : 2 * (1 - normalizedTime);
}

float Swing(float normalizedTime, int nSwingNumber) {
    const float phase = Repeat(normalizedTime, nSwingNumber);
    if (phase <= 0.25F) return 0.5F - 2 * phase;
    if (phase >= 0.75F) return 1 - 2 * (phase - 0.75F);
    return 2 * (phase - 0.25F);
}

float Repeat(float normalizedTime, int nRepeat) {
    return Engine::Repeat(static_cast<float>(nRepeat) * normalizedTime, 1);
}

float PingPongRepeat(float normalizedTime, int nRepeat) {
    return PingPong(Repeat(normalizedTime, nRepeat));
}

}  // namespace Quarn::Tween::Interpolations
