/*
 * Plays an entity's timelines in list order through one shared loop, `Play`; `Advance` and
 * `ForceComplete` differ only in the time they give each timeline. A null list plays nothing and
 * counts as not running.
 */
#include "scene/tween/tween_comp.h"

#include <algorithm>

#include "scene/binding/entity_extensions.h"

namespace Quarn::Tween {
namespace {

template <class Step>
void Play(const TweenComp& comp, Entity entity, Step stepOf) {
    // Held here: the first callback may be the end of the component.
    const auto timeLines = comp.timeLines;
    if (!timeLines) return;
    const Ref<Transform> transform = QuarnEcsIntegration::GetTransform(entity);
    for (const auto& timeLine : *timeLines) {
        if (!entity.IsAlive()) return;
        if (!timeLine->Done()) timeLine->Update(entity, stepOf(*timeLine), transform);
    }
}

}  // namespace

bool TweenComp::IsRunning() const {
    return timeLines && !std::ranges::all_of(*timeLines, &TimeLine::Done);
}

void TweenComp::Advance(Entity entity, float deltaTime) const {
    Play(*this, entity, [deltaTime](const TimeLine&) { return deltaTime; });
}

void TweenComp::ForceComplete(Entity entity) const {
    // Twice leaves room for rounding: a timeline of 3 s that is 1 s in gets 6 s more.
    Play(*this, entity, [](const TimeLine& timeLine) { return 2 * timeLine.totalDuration; });
}

}  // namespace Quarn::Tween
