/*
 * Turns authored timeline data into playable timelines and attaches them to the entity as one
 * component. `Build` walks a timeline's steps in order and carries a pose along, so that each step
 * is created from the pose in which the one before it ends. A step that cannot be played throws
 * with the path of its field; `Action` catches that, reports it and adds no component, even if
 * other timelines were built.
 */
#include "scene/tween/tween_serialized.h"

#include <stdexcept>

#include "scene/binding/authoring_error.h"
#include "scene/binding/entity_extensions.h"
#include "scene/tween/tween_comp.h"

namespace Quarn::Tween {
namespace {

/// Throws `std::invalid_argument` that begins with the field of a step that cannot be played.
std::shared_ptr<TimeLine> Build(const TimelineData& data, const Transform& transform,
                                const std::string& field) {
    auto timeLine = std::make_shared<TimeLine>(data.isLocal, data.loopType, data.loopCount);
    // Each timeline starts from the transform's present pose, not from the end of the timeline
    // before it in the list.
    TweenPose pose = TweenPose::Of(transform, data.isLocal);
    for (std::size_t i = 0; i < data.tweens.size(); ++i) {
        const std::string stepField = field + ".tweens[" + std::to_string(i) + "]";
        const auto& step = data.tweens[i];
        if (!step) throw std::invalid_argument(stepField + ": the step is empty");
        std::shared_ptr<ITween> tween;
        try {
            tween = step->GetTween(pose.position, pose.scale, pose.rotation);
        } catch (const std::invalid_argument& curveless) {
            // For the third step of the first timeline the message begins with
            // `timeLineDataList[0].tweens[2].easingFunction: `.
            throw std::invalid_argument(stepField + ".easingFunction: " + curveless.what());
        }
        // Must come before the move below, which leaves `tween` empty.
        pose.SkipToEndOf(*tween);
        timeLine->AddTween(std::move(tween), step->duration);
    }
    return timeLine;
}

}  // namespace

void TweenSerialized::Action(World& /*world*/, Entity entity) {
    const Ref<Transform> transform = QuarnEcsIntegration::GetTransform(entity);
    const auto timeLines = std::make_shared<TweenComp::TimeLines>();
    try {
        for (std::size_t i = 0; i < timeLineDataList.size(); ++i) {
            timeLines->push_back(Build(timeLineDataList[i], *transform,
                                       "timeLineDataList[" + std::to_string(i) + "]"));
        }
    } catch (const std::invalid_argument& unplayable) {
        // An animation is never what a level needs in order to be played.
        QuarnEcsIntegration::ReportAuthoringError(*this, unplayable.what());
        return;
    }
    entity.AddComponent(TweenComp{.timeLines = timeLines});
}

}  // namespace Quarn::Tween
