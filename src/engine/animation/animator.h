#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/core/hash.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A clip under a name, and the ways into and out of it.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  ///< without one the state moves nothing
    int layer = 0;
    bool playOnEnable = false;  ///< the layer's default state
    std::string trigger;        ///< enters this state from any other
    std::string next;           ///< follows when the clip has played once
    float fadeIn = 0;           ///< seconds, when entered by trigger or as the next state

    ENGINE_DESCRIBE(AnimatorState, (), name, clip, layer, playOnEnable, trigger, next, fadeIn)
};

struct AnimatorStateInfo {
    int shortNameHash = 0;     ///< 0 while the layer has no state
    float normalizedTime = 0;  ///< in lengths of the clip; it counts on past 1
};

/// A behaviour that also derives from this may adjust the pose after the animator on its object,
/// if that has `ikPass` set, has written each layer.
class InverseKinematicsHandler {
public:
    virtual void OnAnimatorIk(int layer) = 0;

protected:
    ~InverseKinematicsHandler() = default;
};

/// Plays clips on its object and those below it, one state per layer. Where two layers key the same
/// value the higher one wins. Switching it off forgets what was playing.
class Animator final : public Behaviour {
public:
    /// The number by which a state or trigger is named.
    static constexpr int StringToHash(std::string_view name) { return NameHash(name); }

    /// For the frame loop: moves every running animator on.
    static void AdvanceAll(float deltaTime);

    /// A state that the layer lacks is reported as a warning and changes nothing.
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    /// Blends into the state over a share of the current state's length. It is current at once.
    void CrossFade(int stateHash, float normalizedDuration, int layer = 0);
    /// Enters every state that has this trigger.
    void SetTrigger(int triggerHash);

    AnimatorStateInfo CurrentState(int layer = 0) const;

    std::vector<AnimatorState> states;  ///< not to be shortened while it plays
    bool ikPass = false;

    /// Reports a state that leads to no state, or a clip that moves an object that is not there,
    /// while the file that says so is still known. What is missing is passed over in play.
    void OnAfterRead() const;

private:
    struct Playback {
        static constexpr int none = -1;

        int state = none;
        double time = 0;  ///< seconds
    };

    struct Layer {
        Playback current;
        Playback fadingOut;
        float fadeDuration = 0;
        float fadeElapsed = 0;
        bool atRest = false;  ///< the last pose is written; other code may move the objects now
    };

    void OnEnable() override;
    void OnDisable() override;

    int FindState(int stateHash, int layer) const;
    int IndexOf(int stateHash, int layer) const;
    float LengthOf(const Playback& playback) const;
    Layer& Enter(int state, float fadeDuration);
    void Advance(float deltaTime);
    void AdvanceLayer(std::size_t index, float deltaTime);
    void Pose(const Playback& playback, float weight);
    void SendEvents(const AnimationClip& clip, double from, double to);
    void RunIkPass(int layer);

    std::vector<Layer> layers;

    ENGINE_DESCRIBE(Animator, (Behaviour), states, ikPass)
};

}  // namespace Engine
