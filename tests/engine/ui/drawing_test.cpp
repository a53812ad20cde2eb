/*
 * Draws small scenes through the engine and checks captured pixels, or in a few tests the camera's
 * area, event targets and allocations. A scene is described in JSON, Look runs a frame and stores
 * the screen in picture, and Seen and Extent read from that, so they show the state as of the last
 * Look. The screen is 540 by 960 pixels with y growing upwards. Screen canvases count two units to
 * a pixel, so a sizeDelta of 400 covers 200 pixels.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/text/mesh_text.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_text.h"
#include "support/allocations.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

struct InvertedImage : Image {
    std::shared_ptr<Material> MaterialForRendering() const override {
        // A copy keeps the change to this image, as others may hold the same material and need the
        // usual comparison.
        auto copy = Image::MaterialForRendering()->Copy();
        copy->SetInt(Properties::stencilComparison, static_cast<int>(StencilComparison::NotEqual));
        return copy;
    }
};

struct DoubledOverlay : GuiBehaviour {
    void OnGui() override {
        // The scale applies to the area as well, so offsets double: the label starts at x = (50 +
        // 10) * 2 = 120 and y = 100 * 2 = 200 from the top, with a font size of 60.
        Gui::SetMatrix(Gui::Matrix() * PoseMatrix({}, {}, {2, 2, 1}));
        Gui::BeginArea({50, 100, 100, 100});
        Gui::Label({10, 0, 0, 0}, "H H H H H H", {.fontSize = 30, .textColor = Colors::red});
        Gui::EndArea();
    }
};

class UiDrawing : public Testing::UiTest {
protected:
    UiDrawing() : UiTest({.graphics = true}) {}

    void Look() {
        engine.Step();
        picture = Graphics::CaptureScreen();
    }

    /// The pixel so far from the middle of the screen.
    Pixel Seen(int x, int y = 0) const { return picture.At(270 + x, 480 + y); }

    /// The box around all pixels of a colour.
    Rect Extent(Pixel colour) const {
        // The corners start inside out, so the first match sets both, and without a match they
        // stay so. The + 1 below takes in a pixel's far edge: a single pixel gives a box of 1 by
        // 1.
        Vector2 low(1e6F);
        Vector2 high(0);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y) != colour) continue;
                low = glm::min(low, Vector2(x, y));
                high = glm::max(high, Vector2(x + 1, y + 1));
            }
        }
        return Rect::FromMinMax(low, high);
    }

    Bitmap picture;
};

TEST_F(UiDrawing, DrawsByCanvasOrderThenHierarchyAndFillsFromAnEdge) {
    Show(
        R"("Top": {"rect": {"sizeDelta": 40}, "Canvas": {"sortingOrder": 1}, "Image": {"color": "#0000ff"}},
            "Track": {"rect": {"sizeDelta": [400, 100]}, "Image": {"color": "#ff0000"}, "children": {
                "Bar": {"rect": {"anchorMin": 0, "anchorMax": 1}, "Image": {"color": "#00ff00"}}}})");
    // The track spans 200 by 50 pixels from x = 170. Three quarters of it, 150 pixels, are green
    // from the left, and red shows in the last 50. Top comes first in the hierarchy yet lies above
    // both because of its sortingOrder.
    Get<Image>("Track/Bar")->SetFillAmount(0.75F);
    Look();
    EXPECT_EQ(Extent(blue), (Rect{260, 470, 20, 20}));
    EXPECT_EQ(Extent(green), (Rect{170, 455, 150, 50}));
    EXPECT_EQ(Extent(red), (Rect{320, 455, 50, 50}));
}

TEST_F(UiDrawing, ARawImageShowsItsTextureUpright) {
    const auto texture = std::make_shared<Texture2D>(1, 2);
    texture->SetPixel(0, 0, Colors::red);
    texture->SetPixel(0, 1, Colors::green);
    texture->Apply();
    Show(R"("Picture": {"rect": {"sizeDelta": 200}, "RawImage": {}})");
    Get<RawImage>("Picture")->SetTexture(texture);
    Look();
    // Row 0 of the texture is its bottom. The picture reaches 50 pixels each way, so both samples
    // lie well away from the seam, where filtering may mix the colours.
    EXPECT_EQ(Seen(0, -40), red);
    EXPECT_EQ(Seen(0, 40), green);
}

TEST_F(UiDrawing, AButtonShowsThatItIsPressedOrDisabled) {
    Show(
        R"("Button": {"rect": {"sizeDelta": 400, "pivot": 0.25}, "Button": {"pressedScale": 0.5}, "children": {
                "Face": {"rect": {"anchorMin": 0, "anchorMax": 1}, "Image": {"color": "#ff0000"}}}})");
    engine.Press(middle);
    Look();
    EXPECT_LT(Seen(50, 50).r, 240);
    // At full size the button spans 220 to 420 across, with its pivot at 270 and its middle at
    // 320. Halved about the middle it spans 270 to 370, as expected here; about the pivot it would
    // be 245 to 345.
    EXPECT_EQ(Extent(Seen(50, 50)), (Rect{270, 480, 100, 100}));

    Get<Button>("Button")->SetInteractable(false);
    Look();
    EXPECT_LT(Seen(50, 50).r, 200);
    EXPECT_EQ(Extent(Seen(50, 50)), (Rect{220, 430, 200, 200}));
}

TEST_F(UiDrawing, MasksNestAndLeaveNothingBehind) {
    Show(
        R"("Outer": {"rect": {"sizeDelta": 400}, "Image": {}, "Mask": {"showImage": false}, "children": {
        "Inner": {"rect": {"sizeDelta": [900, 200]}, "Image": {}, "Mask": {}, "children": {
            "Red": {"rect": {"sizeDelta": 2000}, "Image": {"color": "#ff0000"}}}},
        "After": {"rect": {"sizeDelta": [40, 2000]}, "Image": {"color": "#00ff00"}}}})");
    Look();
    // Inner is 450 by 100 pixels, and Outer cuts its width to 200. After is cut by Outer alone and
    // stays 200 pixels high, which shows that Inner's mask ended with its children.
    EXPECT_EQ(Extent(red), (Rect{170, 430, 200, 100}));
    EXPECT_EQ(Extent(green), (Rect{260, 380, 20, 200}));
    EXPECT_EQ(Seen(0), green);
    EXPECT_EQ(Seen(50, 80), black);
}

TEST_F(UiDrawing, AnImageMayTurnItsMaskIntoAHole) {
    engine.Register<InvertedImage>();
    Show(
        R"("Hole": {"rect": {"sizeDelta": 200}, "Image": {}, "Mask": {"showImage": false}, "children": {
        "Veil": {"rect": {"sizeDelta": 2000}, "InvertedImage": {"color": "#0000ff"}}}})");
    Look();
    // The veil is larger than the screen, and a mask would normally confine it to the square; with
    // the comparison turned round it spares just that square.
    EXPECT_EQ(Extent(black), (Rect{220, 430, 100, 100}));
    EXPECT_EQ(Seen(60), blue);
}

TEST_F(UiDrawing, EveryScriptHasGlyphsOfItsOwnAndStaysInItsBox) {
    Show(
        R"("Label": {"rect": {"sizeDelta": [300, 200]}, "UiText": {"fontSize": 200, "color": "#ff0000"}})");
    std::vector<std::vector<Pixel>> pictures;
    // In pairs: characters that a font lacks would all draw as the same box.
    for (const char* text :
         {"Water", "çığ", "şİğ", "вода", "вдоа", "水管完成", "完成水管", "つづける", "けるつづ"}) {
        Get<UiText>("Label")->SetText(text);
        Look();
        const Rect ink = Extent(red);
        EXPECT_GT(ink.width, 80) << text;
        EXPECT_LE(ink.width, 150) << text;
        EXPECT_LT(Distance(ink.Center(), middle), 15) << text;
        EXPECT_EQ(std::ranges::count(pictures, picture.pixels), 0) << text;
        pictures.push_back(picture.pixels);
    }
}

TEST_F(UiDrawing, WorldTextIsSharpWhenLargeAndHasOutlineAndShadow) {
    engine.Spawn(
        R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 4.8}})");
    engine.Spawn(R"({"MeshText": {"text": "I", "fontSize": 4, "color": "#ff0000",
        "outlineWidth": 0.05, "outlineColor": "#00ff00", "shadowOffset": [0, -0.1], "shadowColor": "#0000ff"}})");
    Look();
    EXPECT_LT(Distance(Extent(red).Center(), middle), 4);
    // The camera shows 9.6 units in 960 pixels, so 100 pixels a unit. Outline and shadow scale
    // with the font size: 0.05 * 4 * 100 gives 20 pixels on either side, and 0.1 * 4 * 100 puts
    // the shadow 40 pixels lower.
    EXPECT_NEAR(Extent(green).width - Extent(red).width, 40, 3);
    EXPECT_NEAR(Extent(green).y - Extent(blue).y, 40, 2);

    int blurred = 0;
    for (int x = 0; x < 100; ++x) blurred += Seen(x) != red && Seen(x) != green && Seen(x) != black;
    EXPECT_LE(blurred, 4);
}

TEST_F(UiDrawing, AWorldSpaceCanvasIsSeenAndPressedThroughTheCamera) {
    engine.Spawn(
        R"({"position": [1, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 4.8}})");
    engine.Spawn(R"({"rect": {"sizeDelta": 1}, "Canvas": {"mode": "WorldSpace"},
                     "Image": {"color": "#ff0000", "pointerTarget": true}})");
    Look();
    // At 100 pixels a unit, a camera one unit to the right puts the canvas 100 pixels left of the
    // middle, centred on 170. The point at 125 lies just inside its left edge, which is at 120.
    EXPECT_EQ(Extent(red), (Rect{120, 430, 100, 100}));
    EXPECT_TRUE(EventSystem::TargetAt({125, 480}));
    EXPECT_FALSE(EventSystem::TargetAt(middle));
}

TEST_F(UiDrawing, AnImageThatHidesTheWorldKeepsTheMainCameraOffTheRowsItCoversWhole) {
    const Ref<Camera> main =
        engine.Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true}})")
            ->GetBehaviour<Camera>();
    // A bar 200 pixels high, 40 of them off the screen, with round corners 33 pixels high.
    struct Bar {
        std::string name = "Bottom";
        std::string image;   ///< more of its image
        std::string object;  ///< more of its object
        // Added to the full stretch between the anchors, so 0 spans the screen and -2 leaves one
        // pixel of each row uncovered.
        std::string width = "0";
        std::string hides = "true";

        std::string Json() const {
            const std::string edge = name == "Top" ? "1" : "0";
            const std::string offset = name == "Top" ? "80" : "-80";
            return "\"" + name + R"(": {"rect": {"anchorMin": [0, )" + edge +
                   R"(], "anchorMax": [1, )" + edge + R"(], "pivot": [0.5, )" + edge +
                   R"(], "anchoredPosition": [0, )" + offset + R"(], "sizeDelta": [)" + width +
                   R"(, 400]}, "Image": {"sprite": "art/ui/rounded.svg", "hidesWorld": )" + hides +
                   image + "}" + object + "}";
        }
    };
    // Of the bar's 200 pixels 160 are on the screen, and the 33 rows with round corners let the
    // world show at the sides: 160 - 33 = 127.
    const float hidden = 127.0F / 960;
    const struct {
        std::string children;
        float low;
        float high;
    } cases[] = {
        {Bar{}.Json(), hidden, 1},
        {Bar{.name = "Top"}.Json(), 0, 1 - hidden},
        {Bar{}.Json() + ", " + Bar{.name = "Top"}.Json(), hidden, 1 - hidden},
        // Whatever lets the world show through, or may change the image as it is drawn.
        {Bar{.hides = "false"}.Json(), 0, 1},
        {Bar{.width = "-2"}.Json(), 0, 1},
        {Bar{.image = R"(, "color": "#ffffffc0")"}.Json(), 0, 1},
        {Bar{.object = R"(, "active": false)"}.Json(), 0, 1},
        {Bar{.object = R"(, "Button": {})"}.Json(), 0, 1},
        {Bar{.object = R"(, "Mask": {})"}.Json(), 0, 1},
        {Bar{.image = R"(, "fillAmount": 0.99)"}.Json(), 0, 1},
        {Bar{.image = R"(, "preserveAspect": true)"}.Json(), 0, 1},
        {Bar{.object = R"(, "rotation": [0, 0, 2])", .width = "200"}.Json(), 0, 1},
        {R"("Pressable": {"rect": {"anchorMin": 0, "anchorMax": 1}, "Button": {}, "children": {)" +
             Bar{}.Json() + "}}",
         0, 1},
    };
    for (const auto& [children, low, high] : cases) {
        SCOPED_TRACE(children);
        Show(children);
        engine.Step();
        EXPECT_NEAR(main->shownArea.y, low, 1e-4F);
        EXPECT_NEAR(main->shownArea.y + main->shownArea.height, high, 1e-4F);
        EXPECT_EQ(main->shownArea.x, 0);
        EXPECT_EQ(main->shownArea.width, 1);
        // Left active, the objects of one case would go on hiding rows in the next.
        root->SetActive(false);
    }
}

TEST_F(UiDrawing, ImmediateLabelsCountFromTheTopLeftThroughAreaAndMatrix) {
    const auto overlay = SceneObject::Create()->AddBehaviour<DoubledOverlay>();
    engine.Step();
    Look();
    const Rect ink = Extent(red);
    EXPECT_NEAR(ink.x, 125, 5);
    EXPECT_NEAR(ink.Center().y, 960 - 230, 3);
    // Doubled, the area is 200 pixels wide, so more than 300 proves that the line runs on without
    // wrapping.
    EXPECT_GT(ink.width, 300);

    overlay->SetEnabled(false);
    engine.Step();
    EXPECT_TRUE(Gui::Labels().empty());
}

TEST_F(UiDrawing, AFrameWithoutChangesAllocatesNothing) {
#ifdef RILLWORKS_CHECKED
    GTEST_SKIP() << "the sanitizer also counts the GL driver's own blocks";
#endif
    Show(
        R"("Button": {"rect": {"sizeDelta": 400}, "Image": {"sprite": "art/ui/coin.svg"}, "Button": {}, "Mask": {},
        "Animator": {"states": [{"playOnEnable": true, "clip": {"loop": true, "tracks": [
            {"path": "Label", "times": [0, 0.1], "position": [0, 9], "alpha": [1, 0.5]}]}}]},
        "children": {"Label": {"rect": {"sizeDelta": 300}, "UiText": {"text": "A label too long for a short string"}}}})");
    SceneObject::Create()->AddBehaviour<DoubledOverlay>();
    engine.Press(middle);
    // These frames let buffers reach their size first. The three measured ones, with the animation
    // still moving and fading the label, must then need no new memory.
    engine.Step(3);
    EXPECT_EQ(Testing::AllocationsDuring([&] { engine.Step(3); }), 0);
}

}  // namespace
}  // namespace Engine
