/*
 * Plays clips in layers. Once per frame AdvanceAll walks the run's shared list of enabled
 * animators, and each moves its layers on from the lowest to the highest, so that higher ones
 * write last. Within a layer the outgoing pose is written first, the current one is blended over
 * it, a following state may be entered, and the events go out at the end. Every change of state
 * goes through Enter, which replaces the layer's whole record. OnEnable and OnDisable keep the
 * shared list up to date.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace Engine {
namespace {

/// Stopped animators leave a null behind, so that an event may stop one in the middle of a pass.
using Animators = std::vector<Ref<Animator>>;

/// A clip of one pose still needs a length for its normalised time to count in.
constexpr float lengthOfAStill = 1;

void CallByName(const SceneObject& object, const AnimationEvent& event) {
    const std::any argument = event.argument;
    // Listed before the first is called, because a listener may destroy behaviours.
    for (const Ref<Behaviour> listener : object.GetBehaviours<Behaviour>()) {
        // Null when a listener called earlier has destroyed this one.
        if (!listener) continue;
        Behaviour& behaviour = *listener;
        // The cast gives the address of the most derived object, which is what the methods of its
        // actual type are listed for.
        for (const auto& method : behaviour.Type().AllMethods(dynamic_cast<void*>(&behaviour))) {
            if (method.info->name != event.method) continue;
            behaviour.Guard([&] { method.info->call(method.owner, {&argument, 1}); });
        }
    }
}

}  // namespace

void Animator::AdvanceAll(float deltaTime) {
    Animators& animators = RunLocal<Animators>();
    // Nulls are cleared before the pass begins; erasing during it would shift the indices.
    std::erase(animators, nullptr);
    // Fixed in advance: an animator that an event enables during the pass is appended and waits
    // for the next call. Appending may also move the list's storage, hence indices and not
    // iterators.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators[i].Get()) animator->Advance(deltaTime);
    }
}

// Cuts over without a fade. Starting at 0.5 of a clip of 2 seconds sets the time to 1 second, and
// events before that are not sent. The objects are not touched until the next advance.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int state = FindState(stateHash, layer);
    if (state == Playback::none) return;
    Playback& playback = Enter(state, 0).current;
    playback.time = normalizedTime * LengthOf(playback);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer) {
    const int state = FindState(stateHash, layer);
    if (state == Playback::none) return;
    // Copied before Enter overwrites the layer. Fading over 0.25 of a clip of 2 seconds takes 0.5
    // seconds; a layer without a state counts as 1 second long.
    const Playback leaving = layer < std::ssize(layers) ? layers[layer].current : Playback{};
    Enter(state, normalizedDuration * LengthOf(leaving));
}

void Animator::SetTrigger(int triggerHash) {
    for (int i = 0; i < std::ssize(states); ++i) {
        // When two states of one layer share the trigger, both are entered in list order, so the
        // later one stays current and the earlier becomes what it fades from.
        if (StringToHash(states[i].trigger) == triggerHash) Enter(i, states[i].fadeIn);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers)) return {};
    const Playback& playback = layers[layer].current;
    if (playback.state == Playback::none) return {};
    // Not wrapped: 3 seconds into a clip of 2 seconds gives 1.5, looping or not.
    return {StringToHash(states[playback.state].name),
            static_cast<float>(playback.time / LengthOf(playback))};
}

void Animator::OnAfterRead() const {
    std::vector<std::string> mistakes;
    for (const AnimatorState& state : states) {
        const auto dangling = [&](const std::string& verb, const std::string& name) {
            std::string text = "the state \"" + state.name + "\" ";
            text.append(verb).append(" \"").append(name).append("\", which does not exist");
            // Each track of a part that is not there would tell the same.
            if (std::ranges::find(mistakes, text) == mistakes.end()) mistakes.push_back(text);
        };
        const auto follows = [&](const AnimatorState& other) {
            // The next state is looked up on the state's own layer in play too, so one of that
            // name on another layer does not count.
            return other.name == state.next && other.layer == state.layer;
        };
        if (!state.next.empty() && std::ranges::none_of(states, follows)) {
            dangling("leads to", state.next);
        }
        if (!state.clip) continue;
        for (const AnimationTrack& track : state.clip->tracks) {
            if (!track.TargetBelow(*GetTransform())) dangling("moves", track.path);
        }
    }
    // The mistakes are gathered and thrown as one message, joined by semicolons, so that one
    // reading shows them all.
    if (mistakes.empty()) return;
    std::string all = mistakes.front();
    for (auto more = mistakes.begin() + 1; more != mistakes.end(); ++more) all += "; " + *more;
    throw AuthoringMistake(all);
}

void Animator::OnEnable() {
    RunLocal<Animators>().emplace_back(this);
    for (int i = 0; i < std::ssize(states); ++i) {
        // A layer that already has a state is left alone, so the first such state in the list gets
        // the layer.
        if (!states[i].playOnEnable || CurrentState(states[i].layer).shortNameHash != 0) continue;
        // Posed at once, or a popup would show whole for a frame before it pops in.
        Pose(Enter(i, 0).current, 1);
    }
}

void Animator::OnDisable() {
    std::ranges::replace(RunLocal<Animators>(), Ref(this), Ref<Animator>());
    // With no state left in any layer, the rest of a pass that is under way skips them.
    std::ranges::fill(layers, Layer{});
}

int Animator::FindState(int stateHash, int layer) const {
    const int state = IndexOf(stateHash, layer);
    if (state != Playback::none) return state;
    Log::Warning("The animator of \"" + GetSceneObject()->Name() + "\" has no state " +
                 std::to_string(stateHash) + " on layer " + std::to_string(layer));
    return Playback::none;
}

int Animator::IndexOf(int stateHash, int layer) const {
    for (int i = 0; i < std::ssize(states); ++i) {
        if (states[i].layer == layer && StringToHash(states[i].name) == stateHash) return i;
    }
    return Playback::none;
}

float Animator::LengthOf(const Playback& playback) const {
    // The result is always above zero, which the division in CurrentState and the remainder in
    // Pose need.
    if (playback.state == Playback::none || !states[playback.state].clip) return lengthOfAStill;
    const float length = states[playback.state].clip->Length();
    return length > 0 ? length : lengthOfAStill;
}

Animator::Layer& Animator::Enter(int state, float fadeDuration) {
    const int index = states[state].layer;
    if (index < 0) throw std::out_of_range("there is no layer " + std::to_string(index));
    // Layers are made on demand, and those in between stay without a state. Growing may move them
    // all, so a reference taken before this call may no longer hold after it.
    if (index >= std::ssize(layers)) layers.resize(index + 1);
    Layer& layer = layers[index];
    // The right side is complete before it is assigned, so the current playback moves to fadingOut
    // with its time intact. Whatever was still fading out is dropped. The members left out start
    // afresh, which also wakes a layer at rest.
    layer = {.current = {state}, .fadingOut = layer.current, .fadeDuration = fadeDuration};
    return layer;
}

void Animator::Advance(float deltaTime) {
    bool movedBelow = false;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (layers[index].current.state == Playback::none) continue;
        // A layer that has ended must still win over the ones below it.
        if (movedBelow) layers[index].atRest = false;
        // Noted before the layer advances, because the call that puts it to rest still writes its
        // last pose. Since a layer above a moving one is woken, the waking carries on to the top.
        movedBelow = !layers[index].atRest;
        AdvanceLayer(index, deltaTime);
        if (ikPass) RunIkPass(static_cast<int>(index));
    }
}

void Animator::AdvanceLayer(std::size_t index, float deltaTime) {
    Layer& layer = layers[index];
    const AnimatorState& state = states[layer.current.state];
    const double from = layer.current.time;
    // The time runs on even at rest, so that CurrentState keeps counting.
    const double to = layer.current.time += deltaTime;
    if (layer.atRest) return;

    layer.fadingOut.time += deltaTime;
    layer.fadeElapsed += deltaTime;
    const bool fading = layer.fadeElapsed < layer.fadeDuration;
    // The old pose is written whole and the new one laid over it: 0.1 seconds into a fade of 0.4
    // gives a weight of 0.25. A fade of 0 seconds never counts as fading, so nothing is divided by
    // it.
    if (fading) Pose(layer.fadingOut, 1);
    Pose(layer.current, fading ? layer.fadeElapsed / layer.fadeDuration : 1);

    // Strictly past the end, because SendEvents leaves out an event that lies exactly at the new
    // time. One at the very end of the clip is thus still sent before the layer rests.
    if (to > LengthOf(layer.current)) {
        // A fade that outlasts the clip keeps the layer awake until it is done. A state without a
        // clip comes to rest after 1 second.
        layer.atRest = !fading && !(state.clip && state.clip->loop);
        // A next state that is not there was reported when the animator was read.
        const int next =
            state.next.empty() ? Playback::none : IndexOf(StringToHash(state.next), state.layer);
        // The next state starts at 0, without the part of the frame that ran past the end. A
        // looping clip is left after its first lap as well.
        if (next != Playback::none) Enter(next, states[next].fadeIn);
    }
    // Last: a listener may play another state, or switch the animator off.
    if (state.clip) SendEvents(*state.clip, from, to);
}

void Animator::Pose(const Playback& playback, float weight) {
    if (playback.state == Playback::none || !states[playback.state].clip) return;
    const AnimationClip& clip = *states[playback.state].clip;
    // A looping clip of 2 seconds is posed at 0.5 when its time is 2.5. Any other keeps its time
    // past the end, where the tracks hold their last key.
    const double time = clip.loop ? std::fmod(playback.time, LengthOf(playback)) : playback.time;
    for (const AnimationTrack& track : clip.tracks) {
        if (const Ref<Transform> target = track.TargetBelow(*GetTransform())) {
            track.Apply(*target, static_cast<float>(time), weight);
        }
    }
}

/// Sends the events from `from` up to but not at `to`, once for every lap that passes them.
void Animator::SendEvents(const AnimationClip& clip, double from, double to) {
    const double length = clip.Length();
    const bool laps = clip.loop && length > 0;
    // From a lap earlier, whose closing event may lie exactly at `from`.
    const int firstLap = laps ? std::max(FloorToInt(from / length) - 1, 0) : 0;
    const int lastLap = laps ? FloorToInt(to / length) : 0;
    for (std::int64_t lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : clip.events) {
            const double due = static_cast<double>(lap) * length + event.time;
            // One frame's end is the next one's start, so an event on the border is sent once.
            // Whether the animator runs is asked for each event, because a listener may switch it
            // off.
            if (due >= from && due < to && IsRunning()) CallByName(*GetSceneObject(), event);
        }
    }
}

void Animator::RunIkPass(int layer) {
    // An event sent just before may have switched the animator off.
    if (!IsRunning()) return;
    GetSceneObject()->ForEachBehaviour<InverseKinematicsHandler>(
        [&](InverseKinematicsHandler& handler) { Guard([&] { handler.OnAnimatorIk(layer); }); });
}

}  // namespace Engine
