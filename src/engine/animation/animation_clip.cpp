/*
 * Turns keyed tracks into poses. Applying a track looks up the two keys around a time and the
 * eased share between them once, then uses that moment for every list that has values and blends
 * the result into the target by a weight. The shared indices are not checked against each list.
 * That works because reading a track rejects a list whose size differs from that of the times.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text/mesh_text.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

float Eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth: return glm::smoothstep(0.0F, 1.0F, t);
        case KeyEase::In: return t * t;
        // The mirror of In: half way gives 0.75 here and 0.25 there.
        case KeyEase::Out: return t * (2 - t);
        // A share of 0 holds the earlier key until the time of the next one.
        case KeyEase::Step: return 0;
        case KeyEase::Linear: break;
    }
    return t;
}

/// A moment of a track: the keys on either side of it, and how far it is from one to the other.
struct Moment {
    std::size_t before;
    std::size_t after;
    float share;

    template <class T>
    T Of(const std::vector<T>& values) const {
        return Lerp(values[before], values[after], share);
    }
};

Moment Locate(const AnimationTrack& track, float time) {
    const std::vector<float>& times = track.times;
    // Counts the keys at or before the time. With times 0, 0.2 and 0.3, a time of 0.25 gives 2, so
    // keys 1 and 2 at half way before easing. A time of 0.5 gives 3, and both sides become key 2;
    // a time before the first key gives key 0 twice.
    const std::size_t passed = std::ranges::upper_bound(times, time) - times.begin();
    const std::size_t before = passed == 0 ? 0 : passed - 1;
    const std::size_t after = std::min(passed, times.size() - 1);
    return {before, after, Eased(track.ease, InverseLerp(times[before], times[after], time))};
}

/// Unlike a plain blend, lands exactly on the keyed value at full weight.
template <class T>
T Blend(const T& current, const T& keyed, float weight) {
    return weight >= 1 ? keyed : Lerp(current, keyed, weight);
}

void Move(Transform& target, const Vector3& position, float weight) {
    // A rectangle is placed by its anchored position, which has no z, so the keyed z is dropped.
    if (auto* rectangle = dynamic_cast<RectTransform*>(&target)) {
        rectangle->SetAnchoredPosition(
            Blend(rectangle->AnchoredPosition(), Vector2(position), weight));
    } else {
        target.SetLocalPosition(Blend(target.LocalPosition(), position, weight));
    }
}

void Turn(Transform& target, const Vector3& degrees, float weight) {
    // The degrees were interpolated between keys before this conversion, so a track from 0 to 720
    // really turns twice. Only the blend by weight works on orientations.
    target.SetLocalRotation(Blend(target.LocalRotation(), Euler(degrees), weight));
}

void Resize(Transform& target, const Vector3& scale, float weight) {
    target.SetLocalScale(Blend(target.LocalScale(), scale, weight));
}

template <class... Coloured>
void Recolour(const SceneObject& object, const AnimationTrack& track, Moment moment, float weight) {
    const auto recolour = [&](auto& coloured) {
        // With alpha keys alone, the component's own colour is the starting point, so only its
        // alpha is steered. Alpha keys replace the alpha of colour keys.
        Color keyed = track.color.empty() ? coloured.GetColor() : moment.Of(track.color);
        if (!track.alpha.empty()) keyed.a = moment.Of(track.alpha);
        coloured.SetColor(Blend(coloured.GetColor(), keyed, weight));
    };
    (object.ForEachBehaviour<Coloured>(recolour), ...);
}

}  // namespace

Ref<Transform> AnimationTrack::TargetBelow(Transform& root) const {
    return path.empty() ? &root : root.Find(path);
}

void AnimationTrack::Apply(Transform& target, float time, float weight) const {
    // Locate needs at least one key; with none, its last index would wrap round to a huge number.
    if (times.empty()) return;
    const Moment moment = Locate(*this, time);
    if (!position.empty()) Move(target, moment.Of(position), weight);
    if (!rotation.empty()) Turn(target, moment.Of(rotation), weight);
    // Comes after the rotation list, so at full weight a track that keys both ends up with the
    // angle.
    if (!angle.empty()) Turn(target, Axis::forward * moment.Of(angle), weight);
    if (!scale.empty()) Resize(target, moment.Of(scale), weight);
    if (!color.empty() || !alpha.empty()) {
        Recolour<SpriteRenderer, MeshText, Graphic>(*target.GetSceneObject(), *this, moment,
                                                    weight);
    }
}

void AnimationTrack::OnAfterRead() const {
    // Equal neighbours pass. The binary search in Locate and the use of the last time in Length
    // rely on this order.
    if (!std::ranges::is_sorted(times)) throw std::invalid_argument("the times do not ascend");
    for (const std::size_t count : {position.size(), rotation.size(), angle.size(), scale.size(),
                                    color.size(), alpha.size()}) {
        if (count == 0 || count == times.size()) continue;
        throw std::invalid_argument(std::to_string(count) + " values for " +
                                    std::to_string(times.size()) + " times");
    }
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        if (!track.times.empty()) length = std::max(length, track.times.back());
    }
    // Events may stand in any order, so each is compared. A clip with neither keys nor events has
    // length 0.
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
    return length;
}

}  // namespace Engine
