/*
 * Polls the number keys each frame, acts on taps and drops through two entity filters, and then
 * updates a frame rate measured over at least a second. The key actions finish within the frame;
 * only the frame counters carry over to the next.
 */
#include "game/shell/developer/debug_system.h"

#include "engine/input/input.h"
#include "game/common/names/animation_constants.h"
#include "game/play/save/level_data.h"
#include "scene/ui/animator_comp.h"

namespace TheGame::Scripts::GameTest {
namespace {

using FluidSpawner::FluidSpawnerComp;
using Quarn::QuarnEcsIntegration::AnimatorIntegration::AnimatorComp;

constexpr int moneyGift = 1'000'000;
constexpr float measurePeriod = 1;

}  // namespace

void DebugSystem::Update() {
    using Engine::Key, Engine::Input::WasPressed;
    if (WasPressed(Key::Digit1)) LevelData::Earn(moneyGift);
    if (WasPressed(Key::Digit3)) ShutTaps();
    if (WasPressed(Key::Digit4)) HurryTaps();
    if (WasPressed(Key::Digit5)) RemoveWater();
    MeasureFrameRate();
}

// A tap that is already shut, held in the hand say, is not shut again from the open pose.
void DebugSystem::ShutTaps() {
    fluidSpawnerFilter.ForEach([](Entity tap, FluidSpawnerComp&) {
        if (tap.HasTag<FluidSpawner::DisableSpawnPipeTag>()) return;
        // The tag is what the check above looks for, so a second press leaves this tap alone.
        tap.AddTag<FluidSpawner::DisableSpawnPipeTag>();
        // The filter asks only for the spawner, so an open tap must carry an AnimatorComp too.
        tap.GetComponent<AnimatorComp>().Play(AnimationConstants::TapCloseAnim_State);
    });
}

void DebugSystem::HurryTaps() {
    fluidSpawnerFilter.ForEach([](FluidSpawnerComp& tap) { tap.totalDuration = tap.flowDuration; });
}

void DebugSystem::RemoveWater() {
    inPipeFluidsFilter.ForEach([](Entity drop) {
        // The body is looked up through the drop, so the reset must come before the entity is
        // destroyed.
        FluidSpawner::FluidSpawnSystem::ResetFluid(drop, FluidSpawner::BodyOf(drop));
        drop.Destroy();
    });
}

void DebugSystem::MeasureFrameRate() {
    ++frameCount;
    deltaTime += DTime::deltaTime;
    if (deltaTime < measurePeriod) return;
    // Divides by the time really passed: 60 frames in 1.02 s give 58.8, not 60.
    fps = static_cast<float>(frameCount) / deltaTime;
    frameCount = 0;
    deltaTime = 0;
}

}  // namespace TheGame::Scripts::GameTest
