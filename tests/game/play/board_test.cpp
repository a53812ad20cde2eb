#include <gmock/gmock.h>

#include "driver/test_board.h"
#include "engine/input/screen.h"
#include "engine/scene/scene.h"
#include "game/common/level/level_settings.h"
#include "game/common/player_data.h"
#include "game/play/camera/render_canvas_holder_comp.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_bounce_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/save/level_data.h"
#include "game/shell/screens/pause_ui_system.h"
#include "support/points.h"

namespace TheGame::Scripts {
namespace {

using namespace std::chrono_literals;
using Engine::Rect;
using Pipe::PipeComp;
using QuarnGame::LevelStates;
using testing::ElementsAre;
using Testing::Game;
using Testing::IsAt;

enum Kind { Vertical = 1, Horizontal = 2, UpRight = 3, DownLeft = 5, Crossing = 7 };

/// A tap at (-3, 9) over a straight at (-3, 6). Nothing is earned, so every change of money is a
/// charge.
class Board : public testing::Test {
protected:
    Board() {
        Testing::TestBoard().OpenIn(game);
        game.GetSystem<MoneyCollector::MoneyCollectorSystem>().active = false;
        straight = game.Pipes().at(1);
    }

    std::vector<int> Row() const {
        return {game.KindOnCard(0), game.KindOnCard(1), game.KindOnCard(2)};
    }
    static int LevelOf(Entity pipe) { return pipe.GetComponent<PipeComp>().pipeLevel; }
    static Color OutlineOf(Entity pipe) {
        const auto outline = pipe.GetComponent<Outline::OutlineComp>().outlineRenderer;
        return outline->Enabled() ? outline->GetColor() : Engine::Colors::clear;
    }

    Game game;
    Entity straight;
};

TEST_F(Board, APlacedPipeIsChargedAndOnlyItsSlotIsDealtAgain) {
    EXPECT_THAT(Row(), ElementsAre(Vertical, Horizontal, UpRight));
    const Entity pipe = game.Buy(1, {3, 0});
    EXPECT_THAT(Game::PositionOf(pipe), IsAt(Vector2(3, 0)));
    EXPECT_EQ(game.Money(), 990);
    EXPECT_THAT(Row(), ElementsAre(Vertical, DownLeft, UpRight));

    game.Reroll();
    EXPECT_EQ(game.Money(), 978);  // half of 25, rounded down
    EXPECT_THAT(Row(), ElementsAre(Crossing, Vertical, Horizontal));
}

TEST_F(Board, PricesFollowTheListAndThenTheMultiplier) {
    std::vector<int> prices;
    for (const Vector2& place :
         {Vector2(4, 6), Vector2(4, 0.5F), Vector2(4, -5), Vector2(-3, -5)}) {
        game.Buy(2, place);
        prices.push_back(game.Price());
    }
    EXPECT_THAT(prices, ElementsAre(25, 45, 67, 100));
}

TEST_F(Board, ARefusedDropCostsNothingAndLeavesNothing) {
    game.Tap(game.Card(0));  // let go over the shop
    game.Run(0.5s);
    game.Buy(2, {-3, 9});  // onto the tap
    EXPECT_EQ(game.Money(), 1000);
    EXPECT_EQ(game.Pipes().size(), 2);
    EXPECT_THAT(Row(), ElementsAre(Vertical, Horizontal, UpRight));
}

TEST_F(Board, ACardCanBeBoughtWithExactlyItsPriceAndNoLess) {
    LevelData::SetMoney(4);
    game.Reroll();
    EXPECT_FALSE(game.Buy(0, {3, 0}).IsAlive());
    EXPECT_EQ(game.Money(), 4);
    LevelData::SetMoney(10);
    game.Step();
    EXPECT_TRUE(game.Buy(0, {3, 0}).IsAlive());
    EXPECT_EQ(game.Money(), 0);
}

TEST_F(Board, APipeSnapsOnlyWithinTwoUnitsOfAnOpening) {
    const Entity elbow = game.Buy(2, {-0.9F, 3});
    EXPECT_THAT(Game::PositionOf(elbow), IsAt(Vector2(-0.9F, 3)));
    game.Move(elbow, {-1.1F, 3});
    EXPECT_THAT(Game::PositionOf(elbow), IsAt(Vector2(-3, 3)));
    game.Move(elbow, {-3, 9});  // onto the tap: it slides back
    EXPECT_THAT(Game::PositionOf(elbow), IsAt(Vector2(-3, 3)));
}

TEST_F(Board, TwoPipesOfOneKindAndLevelMerge) {
    game.Press(game.Card(0));
    game.Glide(game.OnScreen({3, 0}));
    EXPECT_TRUE(straight.HasComponent<Pipe::BouncePipeComp>());
    const Color offered = OutlineOf(straight);
    game.Glide(game.OnScreen({-3, 6}));
    game.Step(2);
    EXPECT_NE(OutlineOf(straight), offered);
    game.Release();
    game.Run(0.5s);

    EXPECT_EQ(LevelOf(straight), 2);
    EXPECT_EQ(straight.GetComponent<PipeComp>().levelText->Text(), "2");
    EXPECT_EQ(OutlineOf(straight), Engine::Colors::clear);
    EXPECT_THAT(GetTransform(straight)->LocalScale(), IsAt(Vector3(1)));
    EXPECT_EQ(game.Pipes().size(), 2);
    EXPECT_EQ(game.Money(), 990);

    game.Reroll();
    EXPECT_FALSE(game.Buy(1, {-3, 6}).IsAlive());  // the same kind, but of level 1
    EXPECT_EQ(LevelOf(straight), 2);
}

TEST_F(Board, PipesOfTheHighestLevelDoNotMerge) {
    const Entity other = game.Buy(0, {3, 0});
    straight.GetComponent<PipeComp>().pipeLevel = other.GetComponent<PipeComp>().pipeLevel = 8;
    game.Move(other, {-3, 6});
    EXPECT_THAT(Game::PositionOf(other), IsAt(Vector2(3, 0)));
}

TEST_F(Board, APipeRaisedToTheHighestLevelInOneLongFrameStopsBouncing) {
    const Entity other = game.Buy(0, {3, 0});
    straight.GetComponent<PipeComp>().pipeLevel = other.GetComponent<PipeComp>().pipeLevel = 7;
    game.Press(game.OnScreen({3, 0}));
    game.Glide(game.OnScreen({-3, 6}));
    game.Host().SetFrameTime(0.15F);
    game.Release();
    game.Step(2);
    EXPECT_EQ(LevelOf(straight), 8);
    EXPECT_FALSE(straight.HasComponent<Pipe::BouncePipeComp>());
}

TEST_F(Board, APipeCannotBePickedWhileItSlidesBack) {
    game.Drag(game.OnScreen({-3, 6}), game.OnScreen({-3, 9}));
    game.Step(9);
    game.Press(game.OnScreen({-3, 6.5F}));
    game.Run(0.5s);
    EXPECT_FALSE(straight.HasComponent<Pipe::PipeReplacingComp>());
    EXPECT_THAT(Game::PositionOf(straight), IsAt(Vector2(-3, 6)));
}

TEST_F(Board, ADragOnTheSeaPansUpToTheBorder) {
    game.Drag(game.OnScreen({5, 0}), game.OnScreen({1, -2}));
    EXPECT_THAT(game.CameraPosition(), IsAt(Vector2(4, 2)));
    for (int i = 0; i < 3; ++i) game.Drag({500, 400}, {40, 400});
    EXPECT_FLOAT_EQ(game.CameraPosition().x, 20 - 6.75F);
}

TEST_F(Board, WithoutABorderTheViewStaysNearThePipes) {
    Engine::FindBehaviour<QuarnGame::LevelSettingsMono>()->levelSettings->useGameBorder = false;
    const auto panRight = [&] {
        for (int i = 0; i < 2; ++i) game.Drag({500, 300}, {40, 300});
        return game.CameraPosition().x;
    };
    constexpr float boundOffset = 3;
    game.Move(straight, {1, 6});
    EXPECT_NEAR(panRight(), 1 + boundOffset, 1e-4F);
    game.Move(straight, {6, 6});
    EXPECT_NEAR(panRight(), 6 + boundOffset, 1e-4F);
}

TEST_F(Board, ABorderNarrowerThanTheViewCentresIt) {
    game.Restart();
    Testing::TestBoard{.borderSize = {10, 50}}.OpenIn(game);
    game.Drag(game.OnScreen({5, 0}), game.OnScreen({1, -2}));
    EXPECT_THAT(game.CameraPosition(), IsAt(Vector2(0, 2)));
}

TEST_F(Board, AHeldPipeScrollsTheViewButKeepsOffTheBorder) {
    game.Press(game.OnScreen({-3, 6}));
    game.Glide({535, 480});
    game.Run(3s);
    EXPECT_THAT(game.CameraPosition(), IsAt(Vector2(20 - 6.75F, 0)));
    game.Release();
    game.Run(0.5s);
    EXPECT_THAT(Game::PositionOf(straight), IsAt(Vector2(-3, 6)));
}

TEST_F(Board, ABoughtPipeWaitsASecondBeforeItScrolls) {
    game.Press(game.Card(1));
    game.Glide({5, 480});
    game.Run(0.7s);
    EXPECT_EQ(game.CameraPosition(), Vector2(0));
    game.Run(0.3s);
    EXPECT_LT(game.CameraPosition().x, 0);
}

TEST_F(Board, ThePausePanelStopsTheGameAndSavesEachToggle) {
    game.Tap(Game::PauseButton());
    game.Tap(Game::PauseButton());  // ignored: the panel is moving
    EXPECT_EQ(game.State(), LevelStates::Game);
    game.Run(0.5s);
    EXPECT_EQ(game.State(), LevelStates::Paused);

    for (const Entity toggle : game.All<QuarnGame::UI::SettingsToggleComp>()) {
        game.Tap(Game::CentreOf(GetTransform(toggle)));
        const auto& comp = toggle.GetComponent<QuarnGame::UI::SettingsToggleComp>();
        EXPECT_EQ(comp.icon->GetColor(), comp.disabledColor);
    }
    game.TogglePause();
    EXPECT_EQ(game.State(), LevelStates::Game);

    const auto saved = ::QuarnLib::DataManagement::SaveFile::Load("player_data", 2).Dump();
    EXPECT_EQ(saved, QuarnGame::PlayerData::Dump());
    EXPECT_FALSE(QuarnGame::PlayerData::SoundOn() || QuarnGame::PlayerData::MusicOn() ||
                 QuarnGame::PlayerData::VibrationOn());
}

TEST_F(Board, APipeLetGoDuringAPauseIsReleasedAfterIt) {
    game.Press(game.OnScreen({-3, 6}));
    game.Glide(game.OnScreen({3, 0}));
    game.Controller()->GetManager().ChangeState(LevelStates::Paused);
    game.Release();
    game.Controller()->GetManager().ChangeState(LevelStates::Game);
    game.Run(0.5s);
    EXPECT_FALSE(straight.HasComponent<Pipe::PipeReplacingComp>());
    EXPECT_THAT(Game::PositionOf(straight), IsAt(Vector2(3, 0)));
}

/// The board in a window of another shape than the picture's, so that bars lie beside it or above
/// and below it, as in a player's window.
class LetterboxedBoard : public Board {
public:
    static constexpr glm::ivec2 tall{540, 1200};  // bars of 120 pixels above and below
    static constexpr glm::ivec2 wide{800, 1100};  // bars of 94 beside

protected:
    void Letterbox(glm::ivec2 window) {
        game.Host().SetWindowSize(window.x, window.y);
        game.Step();
    }

    /// Takes the view toward the board point, as far as the camera's bounds allow.
    void LookAt(const Vector2& point) {
        using CamMovement::RenderCanvasHolderComp;
        for (const Entity camera : game.All<RenderCanvasHolderComp>()) {
            const Ref<Transform> transform = GetTransform(camera);
            camera.GetComponent<RenderCanvasHolderComp>().MoveBy(
                *transform, point - Vector2(transform->Position()));
        }
        game.Step();
    }

    /// With a margin in pixels.
    static bool IsInPicture(const Vector2& point, float margin = 0) {
        return glm::all(glm::greaterThanEqual(point, Vector2(-margin))) &&
               glm::all(glm::lessThanEqual(point, Engine::Screen::Size() + margin));
    }

    /// Whether a press takes the pipe up at the view that centres it as nearly as the bounds
    /// allow, somewhere along its middle.
    bool CanBeTakenUp(Entity pipe) {
        LookAt(Game::PositionOf(pipe));
        for (const float along : {0.0F, 0.5F, 1.0F, 1.4F, -0.5F, -1.0F, -1.4F}) {
            const Vector2 press = game.OnScreen(Game::PositionOf(pipe) + Vector2(0, along));
            if (!IsInPicture(press)) continue;
            game.Press(press);
            const bool taken = pipe.HasComponent<Pipe::PipeReplacingComp>();
            game.Release();
            game.Run(0.5s);
            if (taken) return true;
        }
        return false;
    }
};

TEST_F(LetterboxedBoard, APressInABarTakesUpNoPipeAndPansNothing) {
    const Entity tap = game.Pipes().at(0);
    struct Case {
        const char* bar;
        glm::ivec2 window;
        Vector2 view;
        Vector2 press;  ///< a board point beyond the picture
    };
    const Case cases[] = {{"left, over the straight", wide, {4.75F, 0}, {-3, 6}},
                          {"right", wide, {0, 0}, {8, 0}},
                          {"top, over the tap", tall, {0, -4.75F}, {-3, 9}},
                          {"bottom", tall, {0, 0}, {2, -14}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bar);
        Letterbox(test.window);
        LookAt(test.view);
        const Vector2 press = game.OnScreen(test.press);
        ASSERT_FALSE(IsInPicture(press)) << press.x << ", " << press.y;
        game.Drag(press, Engine::Screen::Size() / 2.0F);
        game.Run(0.5s);
        EXPECT_THAT(game.CameraPosition(), IsAt(test.view));
        EXPECT_THAT(Game::PositionOf(tap), IsAt(Vector2(-3, 9)));
        EXPECT_THAT(Game::PositionOf(straight), IsAt(Vector2(-3, 6)));
    }
}

/// Where a tap is carried, out of the picture, and for how long it is held there.
struct CarriedOut {
    const char* where;
    glm::ivec2 window;
    Vector2 to;  ///< in shares of the picture
    Testing::Seconds held;
};

class TapCarriedOut : public LetterboxedBoard, public testing::WithParamInterface<CarriedOut> {};

TEST_P(TapCarriedOut, StaysInSightAndCanBeTakenUpAgain) {
    const Entity tap = game.Pipes().at(0);
    Letterbox(GetParam().window);
    bool outOfSight = false;
    game.afterEachFrame = [&] {
        // The view scrolls after the pipe has followed the finger: a frame's scroll is allowed.
        constexpr float scrollOfAFrame = 12;
        if (tap.HasComponent<Pipe::PipeReplacingComp>())
            outOfSight |= !IsInPicture(game.OnScreen(Game::PositionOf(tap)), scrollOfAFrame);
    };
    game.Press(game.OnScreen(Game::PositionOf(tap)));
    ASSERT_TRUE(tap.HasComponent<Pipe::PipeReplacingComp>());
    game.MoveTo(Engine::Screen::Size() * GetParam().to);
    game.Run(GetParam().held);
    game.Release();
    game.Run(0.5s);
    EXPECT_FALSE(outOfSight);
    EXPECT_TRUE(CanBeTakenUp(tap));
}

INSTANTIATE_TEST_SUITE_P(
    Board, TapCarriedOut,
    testing::Values(CarriedOut{"IntoTheLeftBar", LetterboxedBoard::wide, {-47.0F / 612, 0.5F}, 1s},
                    CarriedOut{
                        "IntoTheRightBar", LetterboxedBoard::wide, {1 + 47.0F / 612, 0.5F}, 1s},
                    CarriedOut{"IntoTheTopBar", LetterboxedBoard::tall, {0.5F, 1.0625F}, 1s},
                    // Let go at once, where it would lie under the shop at the lowest view.
                    CarriedOut{"BelowTheWindow", LetterboxedBoard::wide, {0.5F, -0.42F}, 0s}),
    [](const testing::TestParamInfo<CarriedOut>& info) { return std::string(info.param.where); });

TEST_F(LetterboxedBoard, NoPipeIsPutDownWhereTheShopCoversItAtEveryView) {
    const Ref<Transform> tray = Engine::FindObject("Hud")->GetTransform()->Find("Shop/Tray");
    const auto trayTop = [&] {
        return Vector2(
                   tray->TransformPoint({tray.As<Engine::RectTransform>()->LocalRect().Max(), 0}))
            .y;
    };
    game.Move(straight, {3, 0});
    struct Case {
        const char* grip;
        float above;      ///< of the pipe's middle, where it is taken
        bool staysUnder;  ///< the whole pipe, at the lowest view
    };
    // The first is turned away, so the second finds the pipe where it was.
    const Case cases[] = {{"by its top", 1.6F, true}, {"by its middle", 0, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.grip);
        game.Press(game.OnScreen({3, test.above}));
        ASSERT_TRUE(straight.HasComponent<Pipe::PipeReplacingComp>());
        game.Glide({270, 5});  // over the shop, at the edge that scrolls the view down
        ASSERT_TRUE(game.RunUntil([&] { return game.CameraPosition().y <= -13 + 1e-4F; }));
        game.Glide({270, trayTop() + 3}, 0.1s);
        game.Release();
        game.Run(0.5s);
        const Vector2 put = Game::PositionOf(straight);
        EXPECT_EQ(Engine::Distance(put, Vector2(3, 0)) < 1e-4F, test.staysUnder) << put.y;
        EXPECT_TRUE(CanBeTakenUp(straight));
        LookAt({0, 0});
    }
}

TEST_F(LetterboxedBoard, ALowPipeIsPutDownOnlyWhereEnoughOfItShowsAboveTheShop) {
    // The tray takes presses up to its rounded top, above the band that it hides the board by.
    const Ref<Transform> tray = Engine::FindObject("Hud")->GetTransform()->Find("Shop/Tray");
    const float trayTop =
        Vector2(tray->TransformPoint({tray.As<Engine::RectTransform>()->LocalRect().Max(), 0})).y;
    const Entity pipe = game.Buy(1, {3, 0});
    ASSERT_EQ(pipe.GetComponent<PipeComp>().pipeTypeIdx, Horizontal);
    struct Case {
        const char* grip;
        float above;  ///< of the pipe's middle, where it is taken
        bool placed;
    };
    // Let go just above the tray: by its top edge, no more than a sliver of it would show.
    const Case cases[] = {{"by its top edge", 0.55F, false}, {"by its middle", 0, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.grip);
        game.Press(game.OnScreen({3, test.above}));
        ASSERT_TRUE(pipe.HasComponent<Pipe::PipeReplacingComp>());
        game.Glide({270, 5});
        ASSERT_TRUE(game.RunUntil([&] { return game.CameraPosition().y <= -13 + 1e-4F; }));
        game.Glide({270, trayTop + 3}, 0.1s);
        game.Release();
        game.Run(0.5s);
        const Vector2 put = Game::PositionOf(pipe);
        EXPECT_EQ(Engine::Distance(put, Vector2(3, 0)) > 1e-4F, test.placed) << put.y;
        EXPECT_TRUE(CanBeTakenUp(pipe));
        LookAt({0, 0});
    }
}

/// A point of what is drawn of a pipe, in the axes of one of its parts.
struct DrawnPoint {
    const char* where;
    Vector2 point;
    const char* part = "";  ///< below the pipe's root, which it is when empty
};

/// Points of what is drawn of a shape, by where they lie on it: the channel, the walls' outer
/// edges, the collars' ends, the ends at the openings and the parts that stand out.
struct DrawnShape {
    std::vector<std::string> kinds;
    std::vector<DrawnPoint> points;
    Rect cells;  ///< all the cells that the shape fills, in the shape's own axes
};

// The sign of a collector stays upright whichever way its pipe is turned, so its money bar can
// stand out of a bend.
const DrawnPoint barStart{"money bar", {-0.42F, -0.09F}, "Model/Sign/Bar"};
const DrawnPoint barEnd{"money bar", {0.42F, -0.09F}, "Model/Sign/Bar"};

Vector2 OnArc(const Vector2& centre, float radius, float degrees) {
    const float angle = glm::radians(degrees);
    return centre + radius * Vector2(std::cos(angle), std::sin(angle));
}

/// A straight that reaches `halfLength` each way of its middle, in its upright axes.
DrawnShape Straight(std::vector<std::string> kinds, float halfLength) {
    const float wallAt = halfLength - 1.5F;  // anywhere along the wall will do
    const float collarAt = halfLength - 0.2F;
    const float endAt = halfLength - 0.05F;
    return {std::move(kinds),
            {{"channel", {0, 0}},
             {"wall", {0.5F, wallAt}},
             {"wall", {-0.5F, -wallAt}},
             {"collar", {0.64F, collarAt}},
             {"collar", {-0.64F, -collarAt}},
             {"end", {0, endAt}},
             {"end", {0, -endAt}},
             barStart,
             barEnd},
            Rect::FromMinMax({-1.5F, -halfLength}, {1.5F, halfLength})};
}

TEST(PipePick, APressOnAnyDrawnPartOfAPipePicksItAndOneOutsideItsCellsDoesNot) {
    const Rect oneCell = Rect::FromMinMax({-1.5F, -1.5F}, {1.5F, 1.5F});
    const DrawnShape shapes[] = {
        Straight({"straight_vertical", "straight_horizontal"}, 1.5F),
        Straight({"long_vertical", "long_horizontal"}, 3),
        {{"elbow_up_right", "elbow_up_left", "elbow_down_left", "elbow_down_right"},
         {{"channel", OnArc({0.8F, 0.8F}, 0.8F, 225)},
          {"bend, outside", OnArc({0.8F, 0.8F}, 1.3F, 200)},
          {"bend, outside", OnArc({0.8F, 0.8F}, 1.3F, 225)},
          {"bend, outside", OnArc({0.8F, 0.8F}, 1.3F, 250)},
          {"bend, inside", OnArc({0.8F, 0.8F}, 0.3F, 225)},
          {"wall", {-0.5F, 1}},
          {"wall", {1, -0.5F}},
          {"collar", {-0.64F, 1.3F}},
          {"collar", {0.64F, 1.3F}},
          {"collar", {1.3F, -0.64F}},
          {"collar", {1.3F, 0.64F}},
          {"end", {0, 1.45F}},
          {"end", {1.45F, 0}},
          barStart,
          barEnd},
         oneCell},
        {{"crossing"},
         {{"channel", {0, 0}},
          {"wall", {0.5F, 0.5F}},
          {"wall", {-0.5F, -0.5F}},
          {"collar", {0.64F, 1.3F}},
          {"collar", {-1.3F, -0.64F}},
          {"end", {0, -1.45F}},
          {"end", {1.45F, 0}},
          barStart,
          barEnd},
         oneCell},
        {{"u_bend"},
         {{"channel", {0, 0}},
          {"wall", {0, -0.5F}},
          {"wall", {0, 0.5F}},
          {"bend, outside", OnArc({-0.7F, 0.8F}, 1.3F, 225)},
          {"bend, outside", OnArc({0.7F, 0.8F}, 1.3F, -45)},
          {"bend, inside", OnArc({0.7F, 0.8F}, 0.3F, -45)},
          {"collar", {-2.14F, 1.3F}},
          {"collar", {0.86F, 1.3F}},
          {"end", {-1.5F, 1.45F}},
          {"end", {1.5F, 1.45F}},
          barStart,
          barEnd},
         Rect::FromMinMax({-3, -1.5F}, {3, 1.5F})},
        {{"tap"},
         {{"body", {0, 0}},
          {"body", {0.95F, 0}},
          {"body", {-0.95F, 0.3F}},
          {"stem", {0.4F, -0.8F}},
          {"collar", {-0.64F, -1.3F}},
          {"end", {0, -1.45F}},
          {"spout", {0, 1.2F}},
          {"handle", {0.75F, 0}, "Model/Handle"},
          {"handle", {-0.75F, 0}, "Model/Handle"},
          {"handle", {0, 0.27F}, "Model/Handle"}},
         oneCell},
    };
    for (const DrawnShape& shape : shapes) {
        for (const std::string& kind : shape.kinds) {
            SCOPED_TRACE(kind);
            Game game;
            Testing::TestBoard{.pipes = {{kind, {0, 0}}}}.OpenIn(game);
            const Entity pipe = game.Pipes().at(0);
            const auto picked = [&](const Vector2& local, const char* part = "") {
                const Ref<Transform> axes =
                    *part ? GetTransform(pipe)->Find(part) : GetTransform(pipe);
                game.Tap(game.OnScreen(Vector2(axes->TransformPoint({local, 0}))));
                game.Run(0.4s);
                return pipe.HasTag<Pipe::SelectedPipeTag>();
            };
            for (const auto& [where, point, part] : shape.points)
                EXPECT_TRUE(picked(point, part))
                    << "a press on the " << where << " at " << point.x << ", " << point.y;

            const Rect& cells = shape.cells;
            constexpr float beyond = 0.3F;  // the press reaches 0.2 around the finger
            for (const float x : {cells.x - beyond, cells.Center().x, cells.Max().x + beyond}) {
                for (const float y : {cells.y - beyond, cells.Center().y, cells.Max().y + beyond}) {
                    if (Vector2(x, y) == cells.Center()) continue;
                    EXPECT_FALSE(picked({x, y}))
                        << "a press outside its cells at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace TheGame::Scripts
