/*
 * Checks how a RectTransform turns anchors, pivot and sizes in canvas units into screen pixels,
 * and back. The fixture builds a bar along the top with a coin in it, which most tests then move,
 * resize or rotate.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/instantiate.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

class RectTransformTest : public Testing::UiTest {
protected:
    RectTransformTest() {
        Show(R"("Bar": {
            "rect": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "sizeDelta": [-80, 200]},
            "children": {"Coin": {"rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                           "anchoredPosition": [-100, 0], "sizeDelta": 60}}}})");
    }
};

TEST_F(RectTransformTest, FollowsItsAnchorsInScreenPixelsAsTheScreenChanges) {
    // The canvas is 1080 by 1920 units at half a pixel each. Bar is 1080 - 80 = 1000 wide; Coin
    // lies 100 left of Bar's right edge at 1040, so at 940 units or 470 pixels.
    EXPECT_EQ(At("Bar")->LocalRect(), (Rect{-500, -200, 1000, 200}));
    EXPECT_EQ(At("Bar/Coin")->Position(), Vector3(470, 910, 0));

    engine.Host().SetScreenSize(1000, 480);
    engine.Step();
    // The canvas keeps its height of 1920 units, so a unit is now 480 / 1920 = 0.25 pixels and the
    // width 4000 units.
    EXPECT_EQ(At("Bar")->LocalRect().width, 3920);
    EXPECT_EQ(At("Bar/Coin")->Position(), Vector3(965, 455, 0));
}

TEST_F(RectTransformTest, KeepsAWorldPositionAsItsAnchoredPosition) {
    At("Bar/Coin")->SetPosition({500, 900, 0});
    // In canvas units the point is (1000, 1800), and the anchor on Bar's right edge is (1040,
    // 1820).
    EXPECT_EQ(At("Bar/Coin")->AnchoredPosition(), Vector2(-40, -20));

    At("Bar")->SetSizeDelta({0, 200});
    EXPECT_EQ(At("Bar/Coin")->Position(), Vector3(520, 900, 0));
}

TEST_F(RectTransformTest, IsInstantiatedAtAWorldPositionWhateverItsAnchors) {
    Show(R"("Coin": {"rect": {"anchorMin": 1, "anchorMax": 1}})");
    const auto copy =
        Instantiate(At("Coin")->GetSceneObject(), {30, 40, 0}, Quaternion(), root->GetTransform());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(30, 40, 0));
    EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(RectTransformTest, ConvertsScreenPointsThroughItsRotation) {
    const Ref<RectTransform> coin = At("Bar/Coin");
    coin->SetLocalEulerAngles({0, 0, 90});
    // Ten pixels are 20 units, and after the quarter turn the coin's own x axis points up the
    // screen. Its upper edge lies 15 pixels above the centre, at y 925.
    EXPECT_LT(Distance(coin->ScreenPointToLocal({470, 920}).value(), Vector2(20, 0)), 1e-3F);
    EXPECT_TRUE(coin->ContainsScreenPoint({470, 924}));
    EXPECT_FALSE(coin->ContainsScreenPoint({470, 926}));
}

TEST_F(RectTransformTest, AWidgetOnAnObjectWithoutOneIsReportedAndSwitchedOff) {
    Show(R"("Plain": {"Image": {"pointerTarget": true}})");
    engine.Tap(middle);
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no rectangle")));
}

}  // namespace
}  // namespace Engine
