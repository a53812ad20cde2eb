/*
 * Drives the whole game from a test: it loads levels, turns board points into screen points, sends
 * pointer input there and reads the outcome from the scene and its components. `Boot`, `Open` and
 * `Continue` end in `WaitForLevel`, so the level's controller can be looked up once they return.
 * `Buy` and `Move` begin with a press and share `CarryTo`, which glides, releases and lets the
 * effects play out. Objects are looked up anew at each call, so no reference is kept from one
 * level to the next.
 */
#include "driver/game.h"

#include "engine/content/project.h"
#include "engine/content/scene_loading.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/common/level/level_settings.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/instances/install_game.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/save/level_data.h"
#include "game/play/shop/shop_comps.h"
#include "game/shell/screens/end_popup_systems.h"

namespace Testing {
namespace {

namespace CustomSceneManager = QuarnGame::SceneManagement::CustomSceneManager;
using namespace TheGame::Scripts;

// Long enough for every effect of a drop or a click to play out.
constexpr Seconds settleTime(0.4F);

// Installs the game's types first and then runs the caller's own start callback, which can
// therefore build on them.
EngineOptions WithGame(EngineOptions options) {
    // The capture copies the caller's callback before the assignment replaces it; without the copy
    // it would be lost.
    options.onStart = [more = options.onStart](Engine::TypeRegistry& types) {
        QuarnGame::InstallGame(types);
        if (more) more(types);
    };
    return options;
}

// Turns a failed wait into an exception, with a message such as `waited in vain for a level`.
void Require(bool reached, const char* goal) {
    if (!reached) throw std::runtime_error(std::string("waited in vain for ") + goal);
}

}  // namespace

Game::Game(EngineOptions options) : HeadlessEngine(WithGame(std::move(options))) {}

void Game::Boot() {
    Engine::Scenes::Load(Engine::Project::Settings().firstScene);
    WaitForLevel();
}

void Game::Open(int levelNo) {
    CustomSceneManager::LoadLevelScene(levelNo);
    WaitForLevel();
}

void Game::Relaunch() {
    Restart();
    Boot();
}

void Game::WaitForLevel() {
    Require(RunUntil([this] {
                // A controller alone is not enough: one found while a `SceneLoaderMono` still
                // exists is not accepted.
                return Controller() &&
                       !Engine::FindBehaviour<CustomSceneManager::SceneLoaderMono>();
            }),
            "a level");
}

Ref<QuarnGame::LevelController> Game::Controller() const {
    return Engine::FindBehaviour<QuarnGame::LevelController>();
}
// Needs a controller in the scene, so call it only once a level is there.
int Game::State() const {
    return Controller()->GetManager().State();
}
int Game::LevelNo() const {
    return CustomSceneManager::CurrentLevelNo();
}
int Game::Money() const {
    return LevelData::Money();
}
int Game::Price() const {
    return Engine::FindBehaviour<QuarnGame::LevelSettingsMono>()->levelSettings->currentPrice;
}

std::vector<Entity> Game::BoundEntities() const {
    std::vector<Entity> entities;
    for (const auto binding : Engine::FindBehaviours<GameObjectEntity>()) {
        // Leaves out scene objects whose entity has died, so that `All` asks only living entities
        // for their components.
        if (binding->entity.IsAlive()) entities.push_back(binding->entity);
    }
    return entities;
}

// Board points lie in the plane z = 0, so that depth is added before the projection.
Vector2 Game::OnScreen(const Vector2& boardPoint) const {
    return Vector2(Engine::Camera::Main()->WorldToScreenPoint({boardPoint, 0}));
}
Vector2 Game::OnBoard(const Vector2& screenPoint) const {
    return Vector2(Engine::Camera::Main()->ScreenToWorldPoint({screenPoint, 0}));
}
Vector2 Game::CameraPosition() const {
    return Vector2(Engine::Camera::Main()->GetTransform()->Position());
}

// Takes the middle of the rectangle, which need not be the widget's origin. The widget must have a
// `RectTransform`.
Vector2 Game::CentreOf(Ref<Transform> widget) {
    return Vector2(
        widget->TransformPoint({widget.As<Engine::RectTransform>()->LocalRect().Center(), 0}));
}

std::vector<Entity> Game::Slots() const {
    // Returns a copy of the menu's list, which later changes to the menu do not reach.
    return *All<UI::PipeSelectionMenuComp>()
                .at(0)
                .GetComponent<UI::PipeSelectionMenuComp>()
                .pipeCardEntities;
}

int Game::KindOnCard(int slot) const {
    return Slots().at(slot).GetComponent<UI::BuyCardButtonComp>().buyCard->idx;
}

Entity Game::Buy(int slot, const Vector2& boardPoint) {
    Press(Card(slot));
    const std::vector<Entity> held = All<Pipe::PipeReplacingComp>();
    // No held pipe means that the press took none from the card. `CarryTo` is called even then,
    // because the pointer still has to be released.
    const Entity pipe = held.empty() ? Entity::Null : held.front();
    CarryTo(pipe, boardPoint);
    return pipe;
}

void Game::Move(Entity pipe, const Vector2& boardPoint) {
    // Presses at the pipe's hold point, which may lie away from its origin.
    Press(OnScreen(Vector2(pipe.GetComponent<Pipe::PipeComp>().holdInputPos->Position())));
    CarryTo(pipe, boardPoint);
}

void Game::CarryTo(Entity pipe, const Vector2& boardPoint) {
    if (Has<Pipe::PipeReplacingComp>(pipe)) {
        // Subtracting the offset between pointer and pipe brings the pipe's origin, not the
        // pointer, to the board point. With an offset of (0, 1) and a target of (3, 5), the
        // pointer goes to (3, 4).
        Glide(OnScreen(boardPoint - pipe.GetComponent<Pipe::PipeReplacingComp>().inputToObj));
    }
    Release();
    Run(settleTime);
}

void Game::Reroll() {
    Tap(CentreOf(GetTransform(All<UI::RerollButtonComp>().at(0))));
    Run(settleTime);
}

Vector2 Game::PauseButton() {
    return CentreOf(Engine::FindObject("Hud")->GetTransform()->Find("Pause"));
}

void Game::TogglePause() {
    Tap(PauseButton());
    Run(settleTime);
}

void Game::Continue() {
    const auto button = [] {
        return Engine::FindBehaviour<QuarnGame::UI::ContinueButtonSerialized>();
    };
    Require(RunUntil([&] { return button() != nullptr; }), "the continue button");
    Run(Seconds(1));  // the popup springs into place
    Tap(CentreOf(button()->GetTransform()));
    // Gives the tap a frame to take effect. The won level still has its controller, so
    // `WaitForLevel` could otherwise accept that level as the next one.
    Step();
    WaitForLevel();
}

void Game::SavePicture(const std::string& path) {
    // Draws first, so that the capture shows the present state and not an earlier frame.
    App().Draw();
    Engine::Graphics::CaptureScreen().SavePng(path);
}

}  // namespace Testing
