/*
 * Checks the game's content against the rules that play relies on, by loading the JSON files
 * beside the executable and opening levels in a Game. For pipes, the outlines, openings and
 * channel are first brought into common axes and then measured against the figures below. For
 * levels, one check after another looks at the scene that is open. Errors are taken from the log
 * after each scene or template, which keeps them with the file that caused them.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "driver/game.h"
#include "driver/test_board.h"
#include "engine/content/content.h"
#include "engine/content/scene_loading.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/play/fluid/flow_path_comp.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/world_states_comp.h"
#include "game/play/pipes/game_bound_system.h"
#include "lib/geometry/line_math.h"
#include "lib/geometry/polygon_math.h"
#include "support/points.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace TheGame::Scripts;
using QuarnGame::SceneManagement::CustomSceneManager::LoadLevelList;
using QuarnPlugins::Spline::BezierSpline;

using BuyCard = QuarnGame::BuyCardsScriptableObj;

// In this level the pipes carry StaticPipeTag, and no money comes in by itself during the first
// seconds.
constexpr int tutorialLevel = 1;

/// The content paths of the JSON files in a folder; with the default, of those below it too.
template <class Iterator = fs::recursive_directory_iterator>
std::set<std::string> FilesIn(const std::string& folder) {
    // A folder that does not exist makes the iterator throw, so a wrong name cannot pass as an
    // empty set.
    const fs::path root = Engine::ExecutableFolder() / "content";
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : Iterator(root / folder)) {
        const fs::path& file = entry.path();
        // Relative to the content folder, as in "scenes/level.json", which is the form the loaders
        // take. The path turns into a std::string by itself only where paths are made of char, as
        // on POSIX.
        if (file.extension() == ".json") paths.insert(file.lexically_relative(root));
    }
    return paths;
}

/// Incomplete alone, and so checked only inside the files that build on it.
bool IsBase(const std::string& path) {
    return path == "scenes/level.json" || path == "templates/region.json" ||
           path.starts_with("templates/pipes/parts/");
}

// The figures that docs/content.md gives for every kind of pipe.
constexpr float pathInset = 0.2F;   ///< where a path starts, inside its opening
constexpr float checkDepth = 0.4F;  ///< how far a check box reaches in from its opening
constexpr float checkWidth = 0.6F;
constexpr float wallDistance = 0.45F;   ///< from the centre line to the walls' inner faces
constexpr float bodyShortfall = 0.05F;  ///< between the body and each opening

using Outline = std::vector<Vector2>;

/// A polygon collider's outline, in the axes of its template's root.
Outline OutlineOf(const Engine::PolygonCollider2D& polygon) {
    // TransformPoint takes in the offset, turn and scale of the object that holds the collider, so
    // outlines from different children can be compared.
    Outline outline;
    for (const Vector2& point : polygon.Points())
        outline.emplace_back(polygon.GetTransform()->TransformPoint({point, 0}));
    return outline;
}

// Measured to the edges and without a sign: a point 0.05 inside and one 0.05 outside both give
// 0.05. An empty outline gives the largest float.
float DistanceToOutline(const Vector2& point, const Outline& outline) {
    using Quarn::QuarnLib::Math::LineMath::GetClosestPointOnLineSegment;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner to the first: with four corners, edge 3 runs from
        // corner 3 to corner 0.
        const Vector3 closest = GetClosestPointOnLineSegment(
            {point, 0}, {outline[i], 0}, {outline[(i + 1) % outline.size()], 0});
        nearest = std::min(nearest, Engine::Distance(point, Vector2(closest)));
    }
    return nearest;
}

std::vector<Vector2> OpeningsOf(const Pipe::PipeComp& pipe) {
    std::vector<Vector2> openings;
    for (const Ref<Transform> opening : Items(pipe.pipeInputPositions))
        openings.emplace_back(opening->Position());
    return openings;
}

/// The mesh that marks where the water in the pipe may show, in the axes of its template's root.
Outline ChannelOf(const Engine::SceneObject& kind) {
    const Ref<Transform> channel = kind.GetTransform()->Find("Model/Channel");
    Outline outline;
    if (!channel) return outline;
    const auto& mesh = *channel->GetSceneObject()->GetBehaviour<Engine::MeshFilter>()->SharedMesh();
    for (const Vector3& vertex : mesh.Vertices())
        outline.emplace_back(channel->TransformPoint(vertex));
    return outline;
}

// An ASSERT that fails ends the checks of this path alone; the caller goes on with the next.
void ExpectSoundPath(const Pipe::FlowPathSerialized& path, const Pipe::PipeComp& pipe,
                     const std::vector<Outline>& walls, const Outline& channel) {
    BezierSpline& spline = *path.component.bezierSpline;
    // Kept before UpdateLengths writes the measured length over it.
    const float authoredLength = spline.totalLength;
    spline.UpdateLengths();
    EXPECT_NEAR(authoredLength, spline.totalLength, 0.05F);
    spline.CalculateSample();
    EXPECT_GE(spline.samplePoints.size(), 2U);
    const std::vector<Vector2> openings = OpeningsOf(pipe);
    const auto nearest = [&](const Vector2& point) {
        return *std::ranges::min_element(
            openings, {}, [&](const Vector2& opening) { return Engine::Distance(opening, point); });
    };
    // The two ends follow different rules: parameter 1 lies on an opening, parameter 0 lies 0.2
    // inside one.
    const Vector2 end(spline.GetPointWorld(1));
    EXPECT_LT(Engine::Distance(nearest(end), end), 0.01F) << "the path does not end at an opening";

    const Vector2 start(spline.GetPointWorld(0));
    const Vector2 entry = nearest(start);
    // Fatal because inward is found by dividing by pathInset: at any other distance it would not
    // have length 1, and the checks below would measure wrongly. An entry at (0, 0.5) and a start
    // at (0, 0.3) give (0, -1).
    ASSERT_NEAR(Engine::Distance(entry, start), pathInset, 0.01F)
        << "the path does not start 0.2 inside an opening";
    const Vector2 inward = (start - entry) / pathInset;
    // Beyond the opening the water is free, and is drawn as free water.
    for (const Vector2& point : channel) {
        // The projection on the outward direction is the distance past the opening. With the
        // opening at y 0.5 and outward pointing up, a vertex at 0.45 gives -0.05 and passes, one
        // at 0.6 gives 0.1 and fails.
        ASSERT_LE(Engine::Dot(point - entry, -inward), 0.01F)
            << "the channel reaches beyond the opening";
    }

    const auto& children = path.GetTransform()->Children();
    ASSERT_FALSE(children.empty()) << "no check box";
    // For a pipe end along an axis, x is close to 1 or to 0 in size, so 0.5 tells a sideways end
    // from an upright one.
    const bool across = std::abs(inward.x) > 0.5F;
    // The first child has to be the check box. Its centre lies 0.4 / 2 = 0.2 inside, the same
    // distance at which the path starts.
    EXPECT_THAT(Vector2(children.front()->Position()),
                Testing::IsAt(entry + inward * (checkDepth / 2), 0.01F))
        << "the check box does not reach from the opening to 0.4 inside";
    // The size is given along x and y, so depth and width change places: 0.4 by 0.6 at a sideways
    // end, 0.6 by 0.4 at an upright one.
    EXPECT_THAT(path.component.checkSize, Testing::IsAt(across ? Vector2(checkDepth, checkWidth)
                                                               : Vector2(checkWidth, checkDepth),
                                                        0.01F))
        << "the check box is not 0.4 deep and 0.6 wide";

    // Without walls, closest would stay at the largest float and the last message would mislead.
    ASSERT_FALSE(walls.empty()) << "no walls";
    float closest = std::numeric_limits<float>::max();
    constexpr int steps = 60;
    for (int step = 0; step <= steps; ++step) {
        // Sixty steps give 61 points, both ends included. The cast keeps the division out of
        // integers, where it would give 0 up to the last step.
        const Vector2 point(spline.GetPointWorld(static_cast<float>(step) / steps));
        for (const Outline& wall : walls)
            closest = std::min(closest, DistanceToOutline(point, wall));
    }
    // Walls cut round a bend in straight pieces, which come a little nearer between their corners.
    constexpr float chordSag = 0.05F;
    EXPECT_NEAR(closest, wallDistance, chordSag) << "the walls are not 0.45 from the centre line";
}

void ExpectBodyShortOfTheOpenings(const Pipe::PipeComp& pipe) {
    const Outline body = OutlineOf(*pipe.meshCollider2D);
    for (const Vector2& opening : OpeningsOf(pipe)) {
        // DistanceToOutline has no sign, so an opening 0.05 inside the body would pass the second
        // check; this one rules it out.
        EXPECT_FALSE(QuarnLib::Math::PolygonMath::IsInsidePolygon(body, opening))
            << "the body covers an opening";
        EXPECT_NEAR(DistanceToOutline(opening, body), bodyShortfall, 0.01F)
            << "the body does not stop 0.05 short of an opening";
    }
}

TEST(GameContent, EverySceneAndTemplateLoadsAndPassesValidation) {
    Game game;
    for (const std::string& path : FilesIn("scenes")) {
        if (IsBase(path)) continue;
        Engine::Scenes::Load(path);
        for (const auto root : Engine::Scene::Current().Roots())
            Engine::Authoring::Validate(root->GetSceneObject());
        // Reading logs what it can play past, so a mistake shows in the log and not as a throw.
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << path;
    }
    for (const std::string& path : FilesIn("templates")) {
        if (IsBase(path)) continue;
        // A template is validated without being put in a scene, and an exception is reported with
        // its path instead of ending the loop.
        EXPECT_NO_THROW(Engine::Authoring::Validate(Engine::Content::LoadTemplate(path))) << path;
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << path;
    }
}

// Such mistakes show only once the file's objects exist: what a clip moves, what corners make. They
// are the author's to mend, and no reason not to play the level.
TEST(GameContent, AMistakeFoundOnlyAfterReadingNamesItsFileAndObjectAndTheLevelPlays) {
    // The first case gathers two mistakes in one message. In the third, the edge from (6, 0) to
    // (0, 3) crosses the one from (0, 0) to (6, 6) at (2, 2); in the fourth, two points have no
    // area between them.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Valve": {"Animator": {"states": [
             {"name": "Open", "playOnEnable": true, "clip": "animations/tap_open.json"}]}},)",
         R"(scenes/test_board.json: Valve: the state "Open" moves "Model/Handle", which does not )"
         R"(exist; the state "Open" moves "Model/Emblem", which does not exist)"},
        {R"("Valve": {"Animator": {"states": [
             {"name": "Open", "playOnEnable": true, "next": "Shut", "clip": {"loop": true}}]}},)",
         R"(scenes/test_board.json: Valve: the state "Open" leads to "Shut", which does not exist)"},
        {R"("Map": {"children": {"South": {"template": "templates/region.json",
             "RegionShape": {"outline": [[0, 0], [6, 6], [6, 0], [0, 3]]}}}},)",
         "scenes/test_board.json: Map/South: the outline crosses itself"},
        {R"("South": {"template": "templates/region.json", "RegionShape": {"outline": [[0, 0], [1, 1]]}},)",
         "scenes/test_board.json: South: a region's outline encloses nothing"}};
    Game game;
    for (const auto& [objects, error] : cases) {
        TestBoard{.moreObjects = objects}.OpenIn(game);
        // Taking the errors empties the list, so the check two seconds later fails if the same
        // mistake is logged again, for instance in every frame.
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(error));
        const int money = game.Money();
        EXPECT_TRUE(game.RunUntil([&] { return game.Money() > money; })) << error;
        game.Run(2s);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << error;
        EXPECT_THAT(game.Log().Texts(Engine::LogLevel::Warning), testing::IsEmpty()) << error;
    }
}

/// Of the sandbox, which is open.
void ExpectEveryKindSoldAndSound() {
    const auto shop = Engine::FindBehaviour<QuarnGame::GameSharedDataMono>()->pipeData;
    const auto& sandbox =
        Engine::FindBehaviour<QuarnGame::LevelSettingsMono>()->levelSettings->levelPipeSets;
    // Not recursive, so the parts in the folder below are left out and each file stands for one
    // kind.
    const auto kinds = FilesIn<fs::directory_iterator>("templates/pipes");
    EXPECT_EQ(shop->allBuyCardsInGame.size(), kinds.size());
    for (const std::string& path : kinds) {
        SCOPED_TRACE(path);
        const ObjectTemplate kind = Engine::Content::LoadTemplate(path);
        const auto pipe = kind->GetBehaviour<Pipe::PipeSerialized>();
        // A failure here ends the whole function, and the kinds after it go unchecked.
        ASSERT_TRUE(pipe->buyCard);
        const BuyCard& card = *pipe->buyCard;
        const std::shared_ptr<BuyCard> first = shop->GetBuyCard(card.idx);
        ASSERT_TRUE(first) << "the card is not in allBuyCardsInGame";
        // Saves name a kind by its idx, so a pipe of the later card would come back as the earlier.
        EXPECT_TRUE(first.get() == &card) << "idx " << card.idx << " is taken twice: by \""
                                          << first->name << "\" and by \"" << card.name << '"';
        // Card and template must name each other, or buying the card would bring out a different
        // pipe.
        EXPECT_EQ(pipe->buyCard->pipePrefab, kind);
        EXPECT_TRUE(pipe->buyCard->image);
        EXPECT_TRUE(std::ranges::find(sandbox, pipe->buyCard) != sandbox.end())
            << "the card is not sold in level 0";
        ExpectBodyShortOfTheOpenings(pipe->component);

        const auto holder = kind->GetBehaviour<Pipe::FlowPathHolderSerialized>();
        // A kind without a holder has no flow paths, so neither walls nor a channel are asked of
        // it.
        if (!holder) continue;
        EXPECT_EQ(holder->flowPathEntity.size(), Items(pipe->component.pipeInputPositions).size());
        std::vector<Outline> walls;
        for (const Ref<Engine::SceneObject> object : Items(pipe->component.colliderGameobjs)) {
            for (const auto wall : object->GetBehaviours<Engine::PolygonCollider2D>())
                walls.push_back(OutlineOf(*wall));
        }
        const Outline channel = ChannelOf(*kind);
        EXPECT_FALSE(channel.empty()) << "no channel";
        for (const auto flowPath : holder->flowPathEntity) {
            SCOPED_TRACE(flowPath->GetSceneObject()->Name());
            ExpectSoundPath(*flowPath->GetSceneObject()->GetBehaviour<Pipe::FlowPathSerialized>(),
                            pipe->component, walls, channel);
        }
    }
}

TEST(GameContent, EveryKindOfPipeHasACardInTheSandboxAndKeepsTheGeometryRules) {
    Game game;
    game.Open(0);
    ExpectEveryKindSoldAndSound();
}

TEST(GameContent, ACardThatTakesAnIdxAgainIsNamedWithTheCardThatHasIt) {
    Game game;
    // Written before the level opens, so that the card is read from this text. As idx 9 belongs to
    // long_horizontal, GetBuyCard gives that card for both.
    game.WriteContent("cards/u_bend.json",
                      R"({"idx": 9, "pipePrefab": "templates/pipes/u_bend.json",
                          "image": "art/cards/u_bend.svg"})");
    game.Open(0);
    // The macro wants exactly one failure, so the changed card must still keep the other rules,
    // its template and image among them.
    EXPECT_NONFATAL_FAILURE(ExpectEveryKindSoldAndSound(),
                            R"(idx 9 is taken twice: by "long_horizontal" and by "u_bend")");
}

TEST(GameContent, EveryLevelFileIsListedOnce) {
    Game game;
    const auto listed = LoadLevelList()->levels;
    const std::set<std::string> files = FilesIn("scenes/levels");
    // The set drops repeats, so a list of a, b, b equals the files a, b here; the count below, 3
    // against 2, gives it away.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
    EXPECT_EQ(listed.size(), files.size());
}

void ExpectSoundRegions(const Game& game, const QuarnGame::LevelSettings& settings) {
    using WorldMap::WorldStatesSerialized;
    // gameBorderPos is the centre: position (1, 2) and size (4, 6) give the corners (-1, -1) and
    // (3, 5).
    const Vector2 half = settings.gameBorderSize / 2.0F;
    const Engine::Rect border =
        Engine::Rect::FromMinMax(settings.gameBorderPos - half, settings.gameBorderPos + half);
    const auto regions = Engine::FindBehaviours<WorldStatesSerialized>();
    EXPECT_GE(regions.size(), 2U);
    for (const auto region : regions) {
        SCOPED_TRACE(region->GetSceneObject()->Name());
        // Read first, since CalculateArea writes its result into the same field.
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
    // In world units, and so the right view only while the camera stands at (0, 0), which the next
    // line checks.
    const Engine::Rect firstView = Engine::Rect::FromMinMax({-6, -7}, {6, 9});
    EXPECT_EQ(game.CameraPosition(), Vector2(0));
    EXPECT_FALSE(game.All<FluidSpawner::FluidSpawnerComp>().empty());
    for (const Entity pipe : game.Pipes()) {
        EXPECT_TRUE(firstView.Contains(Game::PositionOf(pipe)));
        EXPECT_FALSE(game.GetSystem<Pipe::GameBoundSystem>().IsPipeOutGameArea(
            GetTransform(pipe)->Position()));
        // An equality, so it fails both for an untagged pipe in the tutorial and for a tagged one
        // elsewhere.
        EXPECT_EQ(pipe.HasTag<Pipe::StaticPipeTag>(), game.LevelNo() == tutorialLevel);
    }
}

/// The top bar's widgets end at the bottom of the lowest; every tap's picture lies below it.
void ExpectTapsClearOfTheTopBar(const Game& game) {
    float barBottom = std::numeric_limits<float>::max();
    for (const char* widget : {"Pause", "Level", "Money"}) {
        const auto rect = Engine::FindObject("Hud")->GetTransform()->Find(widget);
        const Vector2 corner = rect.As<Engine::RectTransform>()->LocalRect().Min();
        // Screen y grows upwards, so the lowest bottom edge is the smallest y. A widget's
        // transform gives pixels directly, while the taps' world positions need OnScreen first.
        barBottom = std::min(barBottom, rect->TransformPoint({corner, 0}).y);
    }
    for (const Entity tap : game.All<FluidSpawner::FluidSpawnerComp>()) {
        const auto model = tap.GetComponent<Pipe::PipeComp>().modelTransform->GetSceneObject();
        for (const auto picture : model->GetBehavioursInChildren<Engine::Renderer>()) {
            SCOPED_TRACE(picture->GetSceneObject()->Name());
            EXPECT_LT(game.OnScreen(Vector2(picture->WorldBounds().Max())).y, barBottom)
                << "the top bar covers the tap";
        }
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
        ExpectTapsClearOfTheTopBar(game);

        const int money = game.Money();
        EXPECT_GE(money, game.Price());
        const bool earns = game.RunUntil([&] { return game.Money() > money; }, 3s);
        // RunUntil gives false when the 3 seconds run out. The test places nothing, so the other
        // levels must earn from the pipes they start with.
        EXPECT_EQ(earns, levelNo != tutorialLevel);
    }
}

}  // namespace
}  // namespace Testing
