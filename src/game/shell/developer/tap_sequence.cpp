#include "game/shell/developer/tap_sequence.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/common/required.h"

namespace QuarnGame::DeveloperWindow {
namespace {

constexpr const char* settingsName = "DevTapSequence";
constexpr std::size_t sequenceLength = 6;
constexpr float middle = 0.5F;

std::optional<Side> PressInUpperHalf() {
    if (!Engine::Input::WasPressed()) return std::nullopt;
    const Engine::Vector3 point =
        Required(Engine::Camera::Main(), "a main camera")
            ->ScreenToViewportPoint({Engine::Input::PointerPosition(), 0});
    if (point.y <= middle) return std::nullopt;
    return point.x >= middle ? Side::right : Side::left;
}

}  // namespace

bool TapSequence::Update() {
    if (!settings) return false;
    const auto side = PressInUpperHalf();
    if (!side) return false;
    stepIdx = *side == settings->sequence[stepIdx] ? stepIdx + 1 : 0;
    if (stepIdx < sequenceLength) return false;
    Restart();
    return true;
}

std::shared_ptr<const TapSequenceSettings> TapSequence::LoadSettings() {
    auto loaded =
        Required(Engine::Resources::Load<TapSequenceSettings>(settingsName), settingsName);
    if (loaded->sequence.size() == sequenceLength) return loaded;
    // The console is a developer's tool: without it the game still plays.
    Engine::Log::Error(Engine::Resources::PathOf(settingsName).value_or(settingsName) +
                       ": sequence: " + std::to_string(loaded->sequence.size()) + " steps, not " +
                       std::to_string(sequenceLength) + "; the console cannot be opened");
    return nullptr;
}

}  // namespace QuarnGame::DeveloperWindow
