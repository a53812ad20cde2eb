/*
 * Compares pictures drawn with a layer kept from frame to frame against the same scene drawn in
 * full. DrawnBothWays does this for one moment: it draws with the layer kept, then without, and
 * compares the two captures. AddStill puts a square on the kept layer, while AddSquare alone
 * leaves it outside. Some tests also count redrawn pixels, draw calls or allocations, since equal
 * pictures alone would not show that work was saved. The last test asks which cells of the view
 * were drawn on.
 */
#include "engine/render/still_drawing.h"

#include <cmath>
#include <functional>

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/render/texture2d.h"
#include "engine/scene/layers.h"
#include "support/allocations.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using StillDrawingTest = Testing::PictureTest;
using Testing::IsColor;

constexpr int stillLayer = 5;

/// The largest difference in any channel of any pixel, in steps of 1/255.
int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    // Both bitmaps must have the same size, as b is indexed by the length of a.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i];
        const Pixel q = b.pixels[i];
        most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return most;
}

class StillLayers : public StillDrawingTest {
protected:
    Ref<MeshRenderer> AddStill(const Vector3& position, Color color) {
        const auto square = AddSquare(position, color);
        square->GetSceneObject()->SetLayer(stillLayer);
        return square;
    }

    /// The picture drawn with the still layers kept, which must be the one drawn without, to the
    /// bit unless a `tolerance` is given.
    Bitmap DrawnBothWays(int tolerance = 0) {
        camera->stillLayers = LayerMask::Of(stillLayer);
        // Calls may already have been counted before this drawing, so its own share is taken as a
        // difference.
        const int before = Graphics::DrawCallCount();
        Graphics::DrawCameras();
        keptDrawCalls = Graphics::DrawCallCount() - before;
        Bitmap kept = Graphics::CaptureScreen();
        // No step comes between the two drawings, so time and positions are the same in both.
        // Switching the layers off does not discard what was kept: with nothing changed, the next
        // call redraws 0 pixels.
        camera->stillLayers = {};
        Graphics::DrawCameras();
        EXPECT_LE(Difference(kept, Graphics::CaptureScreen()), tolerance);
        camera->stillLayers = LayerMask::Of(stillLayer);
        return kept;
    }

    int keptDrawCalls = 0;  ///< in the last picture drawn with the still layers kept
};

TEST_F(StillLayers, LookTheSameAsDrawnAfreshThroughEveryChange) {
    const auto back = AddStill({-2, 0, 3}, Colors::blue.WithAlpha(0.6F));
    const auto middle = AddStill({0, 1, 2}, Colors::green.WithAlpha(0.5F));
    const auto front = AddStill({1, -1, 1}, Colors::red.WithAlpha(0.7F));
    const auto ahead = AddSquare({0, 0, 4}, Colors::white);  // drawn first, under the kept ones
    const auto above = AddSquare({-1, 0, 0}, Colors::yellow.WithAlpha(0.5F));
    Bitmap checks(2, 2);
    checks.At(0, 0) = checks.At(1, 1) = Pixel::From(Colors::white);
    const auto checked = std::make_shared<Texture2D>(checks);
    checked->filter = TextureFilter::Point;
    AddStill({3, -4, 2}, Colors::white)
        ->OwnMaterial()
        ->SetTexture(Properties::mainTexture, checked);
    camera->stillLayers = LayerMask::Of(stillLayer);
    // Fills the kept picture first, so that each change below meets something that could be out of
    // date.
    engine.Step();

    // The changes add up: each starts from the scene that the one before left behind, so their
    // order matters.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a kept square moves",
         [&] {
             middle->GetTransform()->SetPosition({3, 2, 2});
         }},
        {"a kept square's colour", [&] { back->OwnMaterial()->SetMainColor(Colors::cyan); }},
        {"a square drawn over them moves",
         [&] {
             above->GetTransform()->SetPosition({2, 1, 0});
         }},
        {"one goes", [&] { front->SetEnabled(false); }},
        {"a texture is read otherwise", [&] { checked->filter = TextureFilter::Bilinear; }},
        {"one comes",
         [&] {
             AddStill({-3, -3, 1.5F}, Colors::magenta);
         }},
        {"the camera moves",
         [&] {
             camera->GetTransform()->SetPosition({1, 0.5F, -10});
         }},
        {"one ends the run of kept squares",
         [&] {
             // Farther squares are drawn first. At depth 2.5 this one falls between the kept ones
             // at 3 and 2, which then no longer follow each other directly.
             ahead->GetTransform()->SetPosition({0, 0, 2.5F});
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        DrawnBothWays();
    }
}

TEST_F(StillLayers, DrawAgainOnlyWhatChangedAndNothingWhenNothingDid) {
    for (int i = 0; i < 4; ++i) AddStill({-4.0F + 2.5F * i, 0, 1}, Colors::green);
    const auto moving = AddStill({0, 6, 1}, Colors::red);
    DrawnBothWays();
    EXPECT_EQ(camera->Still().RedrawnPixels(), Screen::Width() * Screen::Height())
        << "the first frame";

    DrawnBothWays();
    EXPECT_EQ(camera->Still().RedrawnPixels(), 0);

    moving->GetTransform()->SetPosition({0.5F, 6, 1});
    DrawnBothWays();
    // The old square and the new, 2.5 by 2 units at 40 pixels to the unit, with a small margin.
    const int changed = camera->Still().RedrawnPixels();
    // That is 100 by 80 pixels; the upper limit leaves 6 pixels of margin on each side.
    EXPECT_GT(changed, 100 * 80);
    EXPECT_LT(changed, 112 * 92);
}

TEST_F(StillLayers, KeepTheirMemoryFromFrameToFrame) {
#ifdef RILLWORKS_CHECKED
    GTEST_SKIP() << "the sanitizer also counts the GL driver's own blocks";
#endif
    // A large batch first, then many small ones, each of its own texture.
    const auto large = AddStill({0, 0, 3}, Colors::green);
    std::vector<Vector2> ring;
    // The last angle is 999 * 0.00628 = 6.274, just short of the full turn of 6.283, so the ring
    // does not run over its own start.
    for (int i = 0; i < 1000; ++i)
        ring.emplace_back(std::cos(i * 0.00628F), std::sin(i * 0.00628F));
    const auto polygon = std::make_shared<Mesh>();
    polygon->SetPolygon(ring);
    large->GetSceneObject()->GetBehaviour<MeshFilter>()->SetSharedMesh(polygon);
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (int i = 0; i < 20; ++i) {
        textures.push_back(std::make_shared<Texture2D>(1, 1));
        AddStill({-5.0F + 0.5F * i, 8, 2}, Colors::white)
            ->OwnMaterial()
            ->SetTexture(Properties::mainTexture, textures.back());
    }
    camera->stillLayers = LayerMask::Of(stillLayer);
    // The first three frames may still allocate; the ten after them have to do without.
    engine.Step(3);
    EXPECT_EQ(Testing::AllocationsDuring([&] { engine.Step(10); }), 0U);
}

TEST_F(StillLayers, WhatReadsTheTimeIsDrawnEveryFrame) {
    engine.WriteContent("pulse.glsl", "vec4 Shade() { return vec4(fract(time), 0.0, 0.0, 1.0); }");
    engine.WriteContent("pulse.json", R"({"shader": "pulse.glsl"})");
    const auto pulse = AddStill({0, 0, 2}, Colors::white);
    pulse->SetSharedMaterial(Content::Load<Material>("pulse.json"));
    AddStill({2, 0, 1}, Colors::green);

    for (int frame = 0; frame < 3; ++frame) {
        // The step moves the clock on, which changes the right colour although nothing in the
        // scene has moved.
        engine.Step();
        picture = DrawnBothWays();
        const float shade = std::fmod(static_cast<float>(Time::Now()), 1.0F);
        EXPECT_THAT(At(0, 0), IsColor(Color(shade, 0, 0)));
    }
}

TEST_F(StillLayers, AreLaidDownByTheShapeBeneathThemWhenItsShaderAsks) {
    // Laying them over its own colour in the shader rounds once, where blending rounds twice.
    constexpr int rounding = 1;
    // The kept picture is already multiplied by its alpha, so it is added whole and the shape's
    // colour fills the rest: under the green at alpha 0.5, half the green plus half the blue.
    engine.WriteContent("under.glsl", R"(property sampler2D _StillLayers;
        vec4 Shade() {
            vec4 still = texture(_StillLayers, PictureUv());
            return still + (1.0 - still.a) * tint;
        })");
    engine.WriteContent("under.json", R"({"shader": "under.glsl", "blend": "Opaque"})");
    const auto under = AddSquare({0, 0, 4}, Colors::blue);
    // 30 units cover the whole view of 13.5 by 24, so this shape lies beneath each kept pixel.
    under->GetTransform()->SetLocalScale(Vector3(30));
    AddStill({-2, 3, 2}, Colors::green.WithAlpha(0.5F));
    AddStill({1, 2, 1}, Colors::red);
    const auto above = AddSquare({2, -3, 0}, Colors::yellow.WithAlpha(0.5F));
    camera->stillLayers = LayerMask::Of(stillLayer);
    engine.Step();
    DrawnBothWays();
    const int byQuad = keptDrawCalls;

    under->SetSharedMaterial(Content::Load<Material>("under.json"));
    under->OwnMaterial()->SetMainColor(Colors::blue);
    picture = DrawnBothWays(rounding);
    EXPECT_EQ(keptDrawCalls, byQuad - 1) << "the quad that lays them down is not drawn";
    EXPECT_THAT(At(-5, -8), IsColor(Colors::blue))
        << "where nothing is kept, the shape's own colour";
    EXPECT_THAT(At(1, 2), IsColor(Colors::red));

    SCOPED_TRACE("something drawn between them and the shape");
    // At depth 3 the yellow square comes after the shape at 4 but before the kept ones at 2 and 1.
    // Kept squares laid down along with the shape would then come too early in the order.
    above->GetTransform()->SetPosition({2, -3, 3});
    DrawnBothWays(rounding);

    SCOPED_TRACE("a shape that gives that texture a picture of its own");
    above->GetTransform()->SetPosition({2, -3, 0});
    PropertyBlock own;
    // The shader now reads this texture and not the kept layers, so the quad has to lay them down
    // again and the count returns to byQuad.
    own.SetTexture(Properties::stillLayers, std::make_shared<Texture2D>(1, 1));
    under->SetPropertyBlock(own);
    DrawnBothWays();  // a new texture has all of them drawn again
    DrawnBothWays();
    EXPECT_EQ(keptDrawCalls, byQuad);
}

using DrawnCellsTest = Testing::PictureTest;

TEST_F(DrawnCellsTest, AreThoseUnderTheBoundsOfWhatWasDrawn) {
    // The view is 13.5 by 24 units, so each of 3 by 4 cells is 4.5 by 6.
    camera->Drawn().Resize(3, 4);
    // It spans x from -5.5 to -3.5 and y from -10 to -8, inside the cell from (-6.75, -12) to
    // (-2.25, -6).
    AddSquare({-4.5F, -9, 0}, Colors::white);  // within the bottom left cell
    AddSquare({0, 6, 0}, Colors::white);       // across the line between the top rows
    engine.Step();

    std::string marked;
    // Row 0 is the lowest, so counting down writes the rows as they appear on the screen.
    for (int row = 3; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            marked += camera->Drawn().Contains(column, row) ? '#' : '.';
        }
        marked += '\n';
    }
    EXPECT_EQ(marked, ".#.\n.#.\n...\n#..\n");
}

}  // namespace
}  // namespace Engine
