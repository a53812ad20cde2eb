#include "scene/tween/tween_serialized.h"

#include <stdexcept>

#include "scene/binding/entity_extensions.h"
#include "scene/tween/tween_comp.h"

namespace Quarn::Tween {
namespace {

std::shared_ptr<TimeLine> Build(const TimelineData& data, const Transform& transform) {
    auto timeLine = std::make_shared<TimeLine>(data.isLocal, data.loopType, data.loopCount);
    TweenPose pose = TweenPose::Of(transform, data.isLocal);
    for (const auto& step : data.tweens) {
        if (!step)
            throw std::invalid_argument(transform.GetSceneObject()->Name() +
                                        ": a tween step is null");
        auto tween = step->GetTween(pose.position, pose.scale, pose.rotation);
        pose.SkipToEndOf(*tween);
        timeLine->AddTween(std::move(tween), step->duration);
    }
    return timeLine;
}

}  // namespace

void TweenSerialized::Action(World& /*world*/, Entity entity) {
    const Ref<Transform> transform = QuarnEcsIntegration::GetTransform(entity);
    const auto timeLines = std::make_shared<TweenComp::TimeLines>();
    for (const TimelineData& data : timeLineDataList) timeLines->push_back(Build(data, *transform));
    entity.AddComponent(TweenComp{.timeLines = timeLines});
}

}  // namespace Quarn::Tween
