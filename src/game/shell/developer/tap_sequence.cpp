/*
 * Matches presses against a fixed-length list of left and right steps loaded from the content.
 * Each TapSequence loads and checks the list when it is constructed, and keeps null if the list is
 * refused. Update then turns a press into a side and advances or resets one index, so it must be
 * called every frame to miss no press.
 */
#include "game/shell/developer/tap_sequence.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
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
    // Viewport coordinates run from 0 to 1 with y upwards. A press at exactly half the height is
    // ignored, and one at exactly half the width is right.
    if (point.y <= middle) return std::nullopt;
    return point.x >= middle ? Side::right : Side::left;
}

// Kept per run rather than per sequence, so sequences built later know that the error was logged.
struct Refusal {
    bool reported = false;
};

/// What makes the sequence one that cannot be entered, or nothing.
std::string ProblemOf(const std::vector<Side>& sequence) {
    if (sequence.size() != sequenceLength) {
        return "sequence: " + std::to_string(sequence.size()) + " steps, not " +
               std::to_string(sequenceLength);
    }
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // The value comes from content, so it may be a number that the enum does not name.
        if (sequence[i] == Side::left || sequence[i] == Side::right) continue;
        return "sequence[" + std::to_string(i) +
               "]: " + std::to_string(static_cast<int>(sequence[i])) + " is neither left nor right";
    }
    return {};
}

}  // namespace

bool TapSequence::Update() {
    // Comes before the press is read, so without a sequence no main camera is asked for.
    if (!settings) return false;
    const auto side = PressInUpperHalf();
    // A press in the lower half lands here too, and leaves the progress as it was.
    if (!side) return false;
    // The index is in range because the loader accepts only lists of sequenceLength and a full
    // match restarts. After left, left of a list that wants right next, a third left goes back to
    // 0, not 1.
    stepIdx = *side == settings->sequence[stepIdx] ? stepIdx + 1 : 0;
    if (stepIdx < sequenceLength) return false;
    Restart();
    return true;
}

std::shared_ptr<const TapSequenceSettings> TapSequence::LoadSettings() {
    const std::string path = Engine::Resources::PathOf(settingsName).value_or(settingsName);
    std::string problem;
    try {
        auto loaded =
            Required(Engine::Resources::Load<TapSequenceSettings>(settingsName), settingsName);
        problem = ProblemOf(loaded->sequence);
        if (problem.empty()) return loaded;
        problem = path + ": " + problem;
    } catch (const Engine::ContentError& unreadable) {
        // This text replaces the problem as a whole, without the path put in front.
        problem = unreadable.what();
    }
    // The console is a developer's tool: without it the game still plays. Every level asks again,
    // and hears the answer once.
    if (!std::exchange(Engine::RunLocal<Refusal>().reported, true)) {
        Engine::Log::Error(problem + "; the console cannot be opened");
    }
    return nullptr;
}

}  // namespace QuarnGame::DeveloperWindow
