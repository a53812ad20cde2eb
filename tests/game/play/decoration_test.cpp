/*
 * Loads an example scene, runs a few frames and checks its decorations against values worked out
 * from their own parameters. Both moving rows share one wave check, which is told where each keeps
 * its colour.
 */
#include <gtest/gtest.h>

#include "driver/game.h"
#include "engine/content/scene_loading.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/play/decoration/bobbing_children.h"
#include "game/play/decoration/bound_color_changer.h"

namespace TheGame::Scripts::Decoration {
namespace {

using Engine::FindBehaviour, Engine::Renderer;

class Decorations : public testing::Test {
protected:
    Decorations() {
        Engine::Scenes::Load("scenes/examples/decoration.json");
        game.Step(7);
    }

    template <class ColorOf>
    static void ExpectWave(const BobbingChildren& row, ColorOf colorOf) {
        for (const auto child : row.GetTransform()->Children()) {
            // Uses the clock of the last frame run, so no step may come between that frame and
            // this check.
            const double wave =
                std::sin(row.movementSpeed * (Engine::Time::Now() + child->Position().x / 100));
            EXPECT_NEAR(child->Position().y, row.verticalMultiplier * wave, 1e-3);
            // The sine is taken again, of the wave itself: a wave of 1 blends at 0.5 + 0.841 / 2 =
            // 0.92, short of the end colour.
            EXPECT_NEAR(colorOf(*child->GetSceneObject()->GetBehaviour<Renderer>()).g,
                        std::lerp(row.StartColor.g, row.EndColor.g, 0.5 + std::sin(wave) / 2),
                        1e-4);
        }
    }

    Testing::Game game;
};

TEST_F(Decorations, ChildrenBobOutOfPhaseAndTakeTheColourOfTheirHeight) {
    ExpectWave(*FindBehaviour<AnimatingColorChanger>(), [](const Renderer& renderer) {
        // The tint lies in the renderer's property block, so the shared material must stay
        // unchanged.
        EXPECT_EQ(renderer.SharedMaterial()->MainColor(), Color::Parse("#ecd5a0"));
        return renderer.GetPropertyBlock().GetColor("_Color");
    });
    ExpectWave(*FindBehaviour<MaterialAnimatingColorChanger>(),
               [](const Renderer& renderer) { return renderer.SharedMaterial()->MainColor(); });
}

TEST_F(Decorations, OutlinesChangeColourOnlyOnRequest) {
    const auto changer = FindBehaviour<BoundColorChanger>();
    const auto outline = FindBehaviour<Engine::OutlineRenderer>();
    // Without this, the equality below would also hold if loading had already applied the colour.
    EXPECT_NE(outline->GetColor(), changer->color);
    changer->ChangeColor();
    EXPECT_EQ(outline->GetColor(), changer->color);
}

}  // namespace
}  // namespace TheGame::Scripts::Decoration
