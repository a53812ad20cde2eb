#include "scene/tween/tween_system.h"

namespace Quarn::Tween {

using QuarnEcsIntegration::TransformComp;

void TweenSystem::Update() {
    // A pass of its own: queued among the callbacks, a removal could cancel a tween that one of
    // them has just started on that entity.
    tweenFilter.ForEach([](Entity entity, TransformComp&, TweenComp& tween) {
        if (!tween.IsRunning()) entity.RemoveComponent<TweenComp>();
    });
    tweenFilter.ForEach([](Entity entity, TransformComp&, TweenComp& tween) {
        tween.Advance(entity, DTime::deltaTime);
    });
}

}  // namespace Quarn::Tween
