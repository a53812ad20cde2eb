#pragma once

#include "scene/binding/serialized_action.h"
#include "scene/tween/time_line.h"
#include "scene/tween/tween_data.h"

namespace Quarn::Tween {

/// One authored timeline; see `TimeLine`.
struct TimelineData {
    bool isLocal = true;
    TimeLine::LoopType loopType = TimeLine::LoopType::None;
    int loopCount = 0;
    std::vector<std::shared_ptr<TweenData>> tweens;

    ENGINE_DESCRIBE(TimelineData, (), isLocal, loopType, loopCount, tweens)
};

/// Starts an authored animation at each set-up, from the pose that the object has then.
class TweenSerialized final : public QuarnEcsIntegration::SerializedAction {
public:
    std::vector<TimelineData> timeLineDataList;

    void Action(World& world, Entity entity) override;

    ENGINE_DESCRIBE(TweenSerialized, (QuarnEcsIntegration::SerializedAction), timeLineDataList)
};

}  // namespace Quarn::Tween
