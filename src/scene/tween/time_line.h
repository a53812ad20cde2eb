#pragma once

#include <memory>
#include <vector>

#include "scene/tween/tween_memory.h"
#include "scene/tween/tween_pose.h"

namespace Quarn::Tween {

/// Tweens played one after another against a transform: once, in a loop, or back and forth.
class TimeLine {
public:
    enum class LoopType { None, Loop, PingPong };
    ENGINE_DESCRIBE_NESTED_ENUM(LoopType, None, Loop, PingPong)

    /// A loop with a counter of 0 or less is endless, unless it takes no time: then it plays once.
    /// One count of a ping-pong is there and back.
    TimeLine(bool local, LoopType loopType, int loopCounter);

    void AddTween(std::shared_ptr<ITween> tween, float duration);

    /// Plays on by that many seconds and writes the pose reached. Called from one of this
    /// timeline's own callbacks, it adds the time to the update that is under way; an endless one,
    /// which no amount of time would finish, then ends with the pass under way.
    void Update(Entity entity, float deltaTime, Ref<Transform> transform);
    /// Ends it where it is: nothing more is applied or fired, even by an update under way.
    void Stop() { done = true; }

    bool Done() const { return done; }

    int currentIdx = 0;
    float currentTime = 0;  ///< seconds into the current tween; from its end when playing backward
    std::pmr::vector<std::shared_ptr<ITween>> tweens{TweenMemory()};
    std::pmr::vector<float> durations{TweenMemory()};  ///< parallel to `tweens`
    float totalDuration = 0;
    bool local;  ///< position and rotation are in the parent's space
    bool reverse = false;
    LoopType loopType;
    int loopCounter;  ///< passes left

private:
    void StepForward(Entity entity, TweenPose& pose);
    void StepBackward(Entity entity, TweenPose& pose);
    bool CompleteElapsedTweens(Entity entity, TweenPose& pose);
    void FireIfCallback(int idx, Entity entity);
    void EndPass();
    int Count() const { return static_cast<int>(tweens.size()); }

    bool done = false;
    bool updating = false;
    bool lastPass = false;
};

}  // namespace Quarn::Tween
