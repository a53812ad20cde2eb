/*
 * Runs popups through opening and closing, with a fixed time step that makes each frame half of a
 * default animation. Open spawns a canvas with a fading veil and a panel that is both the animated
 * container and the close button. The tests then step the engine and read the panel's scale or
 * position and the veil's opacity.
 */
#include "lib/ui/animated_canvas.h"

#include "ecs/dtime.h"
#include "support/ui_test.h"

namespace QuarnLib::UI {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class Popup : public Testing::UiTest {
protected:
    Popup() {
        engine.Register<AnimatedCanvas>();
        Quarn::Ecs::DTime::deltaTime = 0.1F;  // half of an animation
    }

    // The extra fields are pasted in front of others, so they must end with a comma. Root is
    // replaced on each call and refers to the popup opened last.
    Engine::Ref<AnimatedCanvas> Open(const std::string& fields = "") {
        root = engine.Spawn(R"({"rect": {}, "Canvas": {},
            "AnimatedCanvas": {)" +
                            fields + R"( "container": "Panel", "closeButtons": ["Panel"],
                "backgroundImageForFading": "Veil", "backgroundImageFadeColor": "#000000"},
            "children": {
                "Veil": {"rect": {}, "Image": {}},
                "Panel": {"rect": {"anchoredPosition": [40, 200], "sizeDelta": 600}, "Image": {}, "Button": {}}}})");
        return root->GetBehaviour<AnimatedCanvas>();
    }

    float VeilOpacity() const { return Get<Engine::Image>("Veil")->GetColor().a; }
};

TEST_F(Popup, ScalesInAndOutOnTheCurveWhileTheBackgroundFadesEvenly) {
    const auto popup = Open();
    EXPECT_EQ(root->GetBehaviour<Engine::Canvas>()->SortingOrder(), 1);
    engine.Step();
    // Halfway through, the curve has reached only a quarter, while the veil fades linearly and is
    // at a half.
    EXPECT_EQ(At("Panel")->LocalScale(), Vector3(0.25F));
    EXPECT_EQ(VeilOpacity(), 0.5F);
    // One step would finish the animation; the second shows that nothing runs past the end.
    engine.Step(2);
    EXPECT_EQ(At("Panel")->LocalScale(), Vector3(1));
    EXPECT_EQ(VeilOpacity(), 1);

    popup->Remove();
    // Remove already plays the first half of the closing, before any step: 1 - 0.25 = 0.75.
    EXPECT_EQ(At("Panel")->LocalScale(), Vector3(0.75F));
    engine.Step();
    EXPECT_EQ(At("Panel")->LocalScale(), Vector3(0));
    EXPECT_EQ(VeilOpacity(), 0);
    // The object is still there at scale 0 and goes one step later.
    engine.Step();
    EXPECT_FALSE(root);
}

TEST_F(Popup, SlidesFromBeyondASideOfTheCanvasAndBack) {
    const Vector2 shown{40, 200};
    // Only the coordinate along the slide changes, and it is replaced, not shifted: from the left,
    // 40 becomes -1080.
    const std::pair<std::string, Vector2> cases[] = {{R"("SlideFromLeft")", {-1080, 200}},
                                                     {R"("SlideFromRight")", {1080, 200}},
                                                     {R"("SlideFromBottom")", {40, -1920}},
                                                     {R"("SlideFromTop")", {40, 1920}}};
    for (const auto& [type, hidden] : cases) {
        // Linear easing puts the panel midway after one step, for example at (-1080 + 40) / 2 =
        // -520 from the left.
        const auto popup = Open(R"("animationEaseEnum": "Linear", "animationType": )" + type + ",");
        engine.Step();
        EXPECT_EQ(At("Panel")->AnchoredPosition(), (hidden + shown) / 2.0F) << type;
        engine.Step(2);
        EXPECT_EQ(At("Panel")->AnchoredPosition(), shown) << type;
        popup->Remove();
        engine.Step();
        EXPECT_EQ(At("Panel")->AnchoredPosition(), hidden) << type;
    }
}

TEST_F(Popup, AnUnknownAnimationOnlyFades) {
    Open(R"("animationType": 7,)");
    engine.Step();
    EXPECT_EQ(At("Panel")->AnchoredPosition(), Vector2(40, 200));
    EXPECT_EQ(At("Panel")->LocalScale(), Vector3(1));
    EXPECT_EQ(VeilOpacity(), 0.5F);
}

TEST_F(Popup, CallsBackOnceAfterItHasGone) {
    Open();
    const auto popup = Open();
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 2);
    std::vector<int> activeAtCallback;
    // Notes the count at the moment of the call, which shows whether the popup had already been
    // taken off it.
    const auto note = [&] { activeAtCallback.push_back(AnimatedCanvas::ActivePopupNumber()); };
    engine.Step(3);
    popup->Remove(note);
    // A second call during the closing is ignored along with its callback, so there is one entry,
    // and its 1 is the other popup.
    popup->Remove(note);
    engine.Step(5);
    EXPECT_THAT(activeAtCallback, testing::ElementsAre(1));
}

TEST_F(Popup, ACloseButtonClosesItAndStopsReacting) {
    // A closing of ten steps leaves time to see the button disabled while the popup still exists.
    Open(R"("animationOutDuration": 1,)");
    engine.Step(3);
    engine.Tap(middle);
    EXPECT_FALSE(Get<Engine::Button>("Panel")->Enabled());
    EXPECT_TRUE(engine.RunUntil([&] { return !root; }));
}

}  // namespace
}  // namespace QuarnLib::UI
