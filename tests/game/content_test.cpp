#include <gtest/gtest.h>

#include <set>

#include "driver/game.h"
#include "engine/content/content.h"
#include "engine/content/scene_loading.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scene.h"
#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/play/fluid/flow_path_comp.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/world_states_comp.h"
#include "game/play/pipes/game_bound_system.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace TheGame::Scripts;
using QuarnGame::SceneManagement::CustomSceneManager::LoadLevelList;
using QuarnPlugins::Spline::BezierSpline;

constexpr int tutorialLevel = 1;

/// The content paths of the JSON files in a folder; with the default, of those below it too.
template <class Iterator = fs::recursive_directory_iterator>
std::set<std::string> FilesIn(const std::string& folder) {
    const fs::path root = Engine::ExecutableFolder() / "content";
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : Iterator(root / folder)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".json") paths.insert(file.lexically_relative(root));
    }
    return paths;
}

/// Incomplete alone, and so checked only inside the files that build on it.
bool IsBase(const std::string& path) {
    return path == "scenes/level.json" || path == "templates/region.json" ||
           path.starts_with("templates/pipes/parts/");
}

void ExpectSoundPath(const Pipe::FlowPathSerialized& path, const Pipe::PipeComp& pipe) {
    BezierSpline& spline = *path.component.bezierSpline;
    const float authoredLength = spline.totalLength;
    spline.UpdateLengths();
    EXPECT_NEAR(authoredLength, spline.totalLength, 0.05F);
    spline.CalculateSample();
    EXPECT_GE(spline.samplePoints.size(), 2U);
    EXPECT_TRUE(std::ranges::any_of(Items(pipe.pipeInputPositions), [&](Ref<Transform> opening) {
        return Engine::Distance(opening->Position(), spline.GetPointWorld(1)) < 0.01F;
    })) << "the path does not end at an opening";
}

TEST(GameContent, EverySceneAndTemplateLoadsAndPassesValidation) {
    Game game;
    for (const std::string& path : FilesIn("scenes")) {
        if (IsBase(path)) continue;
        Engine::Scenes::Load(path);
        for (const auto root : Engine::Scene::Current().Roots())
            Engine::Authoring::Validate(root->GetSceneObject());
    }
    for (const std::string& path : FilesIn("templates")) {
        if (IsBase(path)) continue;
        EXPECT_NO_THROW(Engine::Authoring::Validate(Engine::Content::LoadTemplate(path))) << path;
    }
}

TEST(GameContent, EveryKindOfPipeHasACardOfItsOwnAndSoundPaths) {
    Game game;
    game.Open(0);
    const auto shop = Engine::FindBehaviour<QuarnGame::GameSharedDataMono>()->pipeData;
    const auto kinds = FilesIn<fs::directory_iterator>("templates/pipes");
    EXPECT_EQ(shop->allBuyCardsInGame.size(), kinds.size());
    for (const std::string& path : kinds) {
        SCOPED_TRACE(path);
        const ObjectTemplate kind = Engine::Content::LoadTemplate(path);
        const auto pipe = kind->GetBehaviour<Pipe::PipeSerialized>();
        ASSERT_TRUE(pipe->buyCard);
        EXPECT_EQ(shop->GetBuyCard(pipe->buyCard->idx), pipe->buyCard);
        EXPECT_EQ(pipe->buyCard->pipePrefab, kind);
        EXPECT_TRUE(pipe->buyCard->image);

        const auto holder = kind->GetBehaviour<Pipe::FlowPathHolderSerialized>();
        if (!holder) continue;
        EXPECT_EQ(holder->flowPathEntity.size(), Items(pipe->component.pipeInputPositions).size());
        for (const auto flowPath : holder->flowPathEntity) {
            ExpectSoundPath(*flowPath->GetSceneObject()->GetBehaviour<Pipe::FlowPathSerialized>(),
                            pipe->component);
        }
    }
}

TEST(GameContent, EveryLevelFileIsListedOnce) {
    Game game;
    const auto listed = LoadLevelList()->levels;
    const std::set<std::string> files = FilesIn("scenes/levels");
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
    EXPECT_EQ(listed.size(), files.size());
}

void ExpectSoundRegions(const Game& game, const QuarnGame::LevelSettings& settings) {
    using WorldMap::WorldStatesSerialized;
    const Vector2 half = settings.gameBorderSize / 2.0F;
    const Engine::Rect border =
        Engine::Rect::FromMinMax(settings.gameBorderPos - half, settings.gameBorderPos + half);
    const auto regions = Engine::FindBehaviours<WorldStatesSerialized>();
    EXPECT_GE(regions.size(), 2U);
    for (const auto region : regions) {
        SCOPED_TRACE(region->GetSceneObject()->Name());
        const float authored = region->component.targetFluidFromArea;
        region->CalculateArea();
        const float area = region->component.targetFluidFromArea;
        EXPECT_NEAR(authored, area, 0.5F) << "targetFluidFromArea should be " << area;
        const Engine::Bounds field =
            region->GetSceneObject()->GetBehaviour<Engine::MeshRenderer>()->WorldBounds();
        EXPECT_TRUE(border.Contains(Vector2(field.Min())) && border.Contains(Vector2(field.Max())));
    }
    for (const Entity region : game.All<WorldMap::WorldStatesComp>())
        EXPECT_GT(region.GetComponent<WorldMap::WorldStatesComp>().targetFluidFromArea, 0);
}

void ExpectPipesInReach(const Game& game) {
    const Engine::Rect firstView = Engine::Rect::FromMinMax({-6, -7}, {6, 9});
    EXPECT_EQ(game.CameraPosition(), Vector2(0));
    EXPECT_FALSE(game.All<FluidSpawner::FluidSpawnerComp>().empty());
    for (const Entity pipe : game.Pipes()) {
        EXPECT_TRUE(firstView.Contains(Game::PositionOf(pipe)));
        EXPECT_FALSE(game.GetSystem<Pipe::GameBoundSystem>().IsPipeOutGameArea(
            GetTransform(pipe)->Position()));
        EXPECT_EQ(pipe.HasTag<Pipe::StaticPipeTag>(), game.LevelNo() == tutorialLevel);
    }
}

TEST(GameContent, EveryLevelStartsReadyToPlay) {
    Game game;
    for (int levelNo = 0; levelNo < std::ssize(LoadLevelList()->levels); ++levelNo) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        game.Open(levelNo);
        ExpectSoundRegions(game,
                           *Engine::FindBehaviour<QuarnGame::LevelSettingsMono>()->levelSettings);
        ExpectPipesInReach(game);

        const int money = game.Money();
        EXPECT_GE(money, game.Price());
        const bool earns = game.RunUntil([&] { return game.Money() > money; }, 3s);
        EXPECT_EQ(earns, levelNo != tutorialLevel);
    }
}

}  // namespace
}  // namespace Testing
