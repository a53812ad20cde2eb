/*
 * Records each frame's time in a ring of samples and draws two lines of text from them. Update
 * writes the ring, OnGui reads it, and sizes are worked out from the screen at each draw, so they
 * follow a change of resolution.
 */
#include "game/shell/developer/dev_stats_mono.h"

#include <cstdio>

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/shell/developer/dev_window.h"
#include "lib/geometry/float_math.h"

namespace QuarnGame::DeveloperWindow {
namespace {

constexpr float fontShareOfWidth = 0.025F;
constexpr float topShareOfHeight = 0.1F;
constexpr float secondLineFactor = 1.1F;

// Truncates, so 0.0167 s gives 59. The zero case covers a draw before any time was recorded.
int Rate(float frameTime) {
    return frameTime > 0 ? Engine::TruncateToInt(1 / frameTime) : 0;
}

}  // namespace

void DevStatsMono::Awake() {
    if (!DevWindow::LoggedIn()) Engine::Destroy(GetSceneObject());
    textStyle.textColor = Engine::Colors::black;
}

void DevStatsMono::Update() {
    deltaTime = Engine::Time::DeltaTime();
    samples[sampleIdx] = deltaTime;
    // After slot 59 comes slot 0, which overwrites the oldest sample.
    sampleIdx = (sampleIdx + 1) % sampleCount;
}

void DevStatsMono::OnGui() {
    const Engine::Vector2 screen = Engine::Screen::Size();
    textStyle.fontSize = Engine::TruncateToInt(screen.x * fontShareOfWidth);
    const float top = std::trunc(screen.y * topShareOfHeight);

    // Formatted in place, so that watching the frame rate costs the frame no allocation.
    std::array<char, 64> line{};
    std::snprintf(line.data(), line.size(), "lvl: %d",
                  SceneManagement::CustomSceneManager::CurrentLevelNo());
    Engine::Gui::Label({0, top, 0, top}, line.data(), textStyle);
    // The 60 in the text must match sampleCount. Two numbers of 11 characters would still fit, at
    // 54 bytes with the terminator.
    std::snprintf(line.data(), line.size(), "FPS: %d, FPS MEAN(60 samples): %d ", Rate(deltaTime),
                  Rate(::Quarn::QuarnLib::Math::FloatMath::Mean(samples)));
    Engine::Gui::Label({0, top * secondLineFactor, 0, top}, line.data(), textStyle);
}

}  // namespace QuarnGame::DeveloperWindow
