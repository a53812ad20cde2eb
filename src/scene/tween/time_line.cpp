#include "scene/tween/time_line.h"

#include <algorithm>
#include <limits>

namespace Quarn::Tween {
namespace {

constexpr int initialCapacity = 6;

/// A pass shorter than this would never use up a frame's time.
constexpr float negligibleDuration = 1e-6F;

int Doubled(int count) {
    constexpr int limit = std::numeric_limits<int>::max() / 2;
    return 2 * std::clamp(count, -limit, limit);
}

/// Holds a flag up for its own lifetime, however the scope is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    ~RaisedFlag() { flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag;
};

}  // namespace

TimeLine::TimeLine(bool local, LoopType loopType, int loopCounter)
    : local(local),
      loopType(loopType),
      loopCounter(loopType == LoopType::PingPong ? Doubled(loopCounter) : loopCounter) {
    tweens.reserve(initialCapacity);
    durations.reserve(initialCapacity);
}

void TimeLine::AddTween(std::shared_ptr<ITween> tween, float duration) {
    tweens.push_back(std::move(tween));
    durations.push_back(duration);
    totalDuration += duration;
}

void TimeLine::Update(Entity entity, float deltaTime, Ref<Transform> transform) {
    currentTime += deltaTime;
    if (updating) {
        lastPass = lastPass || (loopType != LoopType::None && loopCounter <= 0);
        return;
    }
    if (done) return;
    const RaisedFlag guard(updating);

    // One round for each direction, so that the time left over at a turn is played as well.
    for (bool turned = true; turned && !done && entity.IsAlive();) {
        const bool backward = reverse;
        // A timeline outlives a destroyed object, since its callbacks may be what ends the entity.
        TweenPose pose = transform ? TweenPose::Of(*transform, local) : TweenPose();
        if (backward) {
            StepBackward(entity, pose);
        } else {
            StepForward(entity, pose);
        }
        if (transform) pose.WriteTo(*transform, local);
        turned = reverse != backward;
    }
}

void TimeLine::StepForward(Entity entity, TweenPose& pose) {
    while (CompleteElapsedTweens(entity, pose)) {
        if (currentIdx < Count()) {
            pose.Apply(*tweens[currentIdx], currentTime / durations[currentIdx]);
            return;
        }
        EndPass();
        if (done) return;
        if (loopType == LoopType::PingPong) {
            reverse = true;
            FireIfCallback(--currentIdx, entity);
            return;
        }
        currentIdx = 0;
    }
}

/// False when a callback has ended the entity or stopped the timeline.
bool TimeLine::CompleteElapsedTweens(Entity entity, TweenPose& pose) {
    while (currentIdx < Count() && currentTime >= durations[currentIdx]) {
        // Passed before it fires, so that a callback which throws is not run again every frame.
        const int ended = currentIdx++;
        currentTime -= durations[ended];
        pose.Apply(*tweens[ended], 1);
        FireIfCallback(ended, entity);
        if (done || !entity.IsAlive()) return false;
    }
    return true;
}

void TimeLine::StepBackward(Entity entity, TweenPose& pose) {
    while (currentTime >= durations[currentIdx]) {
        pose.Apply(*tweens[currentIdx], 0);
        currentTime -= durations[currentIdx];
        if (currentIdx == 0) {
            EndPass();
            if (!done) reverse = false;
            return;
        }
        FireIfCallback(--currentIdx, entity);
        if (done || !entity.IsAlive()) return;
    }
    pose.Apply(*tweens[currentIdx], 1 - currentTime / durations[currentIdx]);
}

void TimeLine::FireIfCallback(int idx, Entity entity) {
    if (auto* callback = dynamic_cast<ICallbackTween*>(tweens[idx].get()))
        callback->OnComplete(entity);
}

void TimeLine::EndPass() {
    if (loopType == LoopType::None || tweens.empty() || lastPass) {
        done = true;
    } else if (loopCounter > 0) {
        done = --loopCounter == 0;
    } else {
        done = totalDuration < negligibleDuration;
    }
}

}  // namespace Quarn::Tween
