/*
 * Draws small scenes and compares single pixels, draw calls and resource counts with what the
 * scene calls for. Squares are 2 units wide, and the picture shows x from -6.75 to 6.75 and y from
 * -12 to 12. Shoot draws a frame and captures it for At, while tests that need a camera at a
 * certain moment call Render themselves. The cases cover sorting, culling, render textures,
 * batches, blits, debug lines, letterboxing and the lifetime of resources.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/content/content.h"
#include "engine/core/run_local.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gizmos.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/still_drawing.h"
#include "engine/render/texture2d.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::IsColor;

/// A camera that draws layer 5 on request into a texture, which a square below the middle of the
/// screen shows over blue; the screen's camera leaves layer 5 out.
class TextureTest : public Testing::PictureTest {
protected:
    TextureTest() {
        // Switched off, the camera takes no part in a frame and draws only when a test calls
        // Render.
        hidden->SetEnabled(false);
        // Shows 4 by 4 units, so a subject at (1, 1) fills the upper right quarter of the picture
        // and of the square that displays it.
        hidden->orthographicSize = 2;
        hidden->cullingMask = LayerMask::Of(5);
        hidden->backgroundColor = Colors::clear;
        hidden->targetTexture = texture;
        camera->cullingMask = ~hidden->cullingMask;
        camera->backgroundColor = Colors::blue;
    }

    const std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(64, 64);
    const Ref<Camera> hidden = AddCamera();
};
using GraphicsTest = Testing::PictureTest;

TEST_F(GraphicsTest, TheFarthestIsDrawnFirstAndAtEqualDepthTheOldest) {
    // Red is added first but lies nearest, so it must cover green where they overlap; order of
    // creation counts only at equal depth.
    AddSquare({0, 0, -1}, Colors::red);
    AddSquare({1, 0, 0}, Colors::green);
    const auto older = AddSquare({0, 5, 0}, Colors::blue);
    AddSquare({0, 5, 0}, Colors::yellow);
    // Switching the square off and on must not make it the younger one, or blue would cover
    // yellow.
    older->SetEnabled(false);
    older->SetEnabled(true);

    Shoot();
    EXPECT_THAT(At(0.5F, 0), IsColor(Colors::red));
    EXPECT_THAT(At(1.5F, 0), IsColor(Colors::green));
    EXPECT_THAT(At(0, 5), IsColor(Colors::yellow));
}

TEST_F(GraphicsTest, WhatIsMaskedOffScreenOrSwitchedOffCostsNoDrawCall) {
    camera->cullingMask = ~LayerMask::Of(5);
    AddSquare({0, 0, 0}, Colors::red)->GetSceneObject()->SetLayer(5);
    AddSquare({0, 0, 0}, Colors::red)->GetSceneObject()->SetActive(false);
    AddSquare({0, 0, -11}, Colors::red);
    // Its left edge is at 7.8 - 1 = 6.8, just past the view's edge at 6.75. Moved to 7.7, it shows
    // a strip from 6.7 on.
    const auto aside = AddSquare({7.8F, 0, 0}, Colors::red);
    Shoot();
    EXPECT_EQ(Graphics::DrawCallCount(), 0);

    aside->GetTransform()->SetPosition({7.7F, 0, 0});
    Shoot();
    EXPECT_THAT(At(6.74F, 0), IsColor(Colors::red));
}

TEST_F(TextureTest, ACameraRendersOnRequestIntoATextureThatAQuadShows) {
    const auto subject = AddSquare({1, 1, 0}, Colors::red);
    subject->GetSceneObject()->SetLayer(5);
    subject->OwnMaterial()->stencil = {StencilComparison::Equal, 1};  // passes in a texture
    AddSquare({0, -5, 0}, Colors::white)->OwnMaterial()->SetMainTexture(texture);

    Shoot();
    // Nothing has been rendered into the texture yet, so the background shows through the square.
    EXPECT_THAT(At(0.5F, -4.5F), IsColor(Colors::blue));
    hidden->Render();
    Shoot();
    EXPECT_THAT(At(0.5F, -4.5F), IsColor(Colors::red));
    EXPECT_THAT(At(0.5F, -5.5F), IsColor(Colors::blue));
    EXPECT_THAT(At(-0.5F, -4.5F), IsColor(Colors::blue));

    // The quad reads what the camera drew last, and not a picture kept from before.
    subject->GetTransform()->SetPosition({-1, -1, 0});
    hidden->Render();
    Shoot();
    EXPECT_THAT(At(-0.5F, -5.5F), IsColor(Colors::red));
    EXPECT_THAT(At(0.5F, -4.5F), IsColor(Colors::blue));
}

TEST_F(TextureTest, ACameraDrawsOnlyWhereItsPictureIsShown) {
    // Into a texture, laid on the screen by a quad.
    const auto subject = AddSquare({0, 0, 0}, Colors::red);
    subject->GetSceneObject()->SetLayer(5);
    // Now 16 units wide, the subject fills the whole view of 4, so any gap in the picture comes
    // from the shown area.
    subject->GetTransform()->SetLocalScale(Vector3(8));
    AddSquare({0, -5, 0}, Colors::white)->OwnMaterial()->SetMainTexture(texture);
    hidden->Render();
    // The right half of the picture, in fractions of its size.
    hidden->shownArea = {0.5F, 0, 0.5F, 1};
    hidden->Render();
    Shoot();
    EXPECT_THAT(At(0.5F, -4.5F), IsColor(Colors::red));
    EXPECT_THAT(At(-0.5F, -4.5F), IsColor(Colors::blue));  // cleared all the same

    // On the screen, drawn by hand, as a frame gives the screen's cameras the area that the overlay
    // leaves: both the kept layers and what is drawn after them stop at the edge of the area.
    camera->stillLayers = LayerMask::Of(6);
    AddSquare({-3, 0, 1}, Colors::green)->GetSceneObject()->SetLayer(6);
    AddSquare({3, 0, 0}, Colors::yellow);
    // Draws and captures by hand; At reads from the picture stored here.
    const auto look = [&](const Rect& shown) {
        camera->shownArea = shown;
        camera->Render();
        picture = Graphics::CaptureScreen();
    };
    // The first draws the kept layers, the next reuses them.
    for (int frame = 0; frame < 2; ++frame) {
        // Only the upper half, where y is positive, may be drawn on.
        look({0, 0.5F, 1, 0.5F});
        EXPECT_THAT(At(-3, 0.5F), IsColor(Colors::green));
        EXPECT_THAT(At(-3, -0.5F), IsColor(Colors::blue));
        EXPECT_THAT(At(3, 0.5F), IsColor(Colors::yellow));
        EXPECT_THAT(At(3, -0.5F), IsColor(Colors::blue));
    }
    // The second round took the kept layers as they were and redrew none of their pixels.
    EXPECT_EQ(camera->Still().RedrawnPixels(), 0);

    // What the area hid of the kept layers was kept all the same.
    look(Rect::Unit());
    EXPECT_THAT(At(-3, -0.5F), IsColor(Colors::green));
    EXPECT_THAT(At(3, -0.5F), IsColor(Colors::yellow));
    // Showing the full area needed no redraw either, so the kept picture had been completed beyond
    // the half that was on view.
    EXPECT_EQ(camera->Still().RedrawnPixels(), 0);
}

TEST_F(GraphicsTest, ShapesThatOnlyTestTheStencilShareABatchInATexture) {
    const Ref<Camera> hidden = AddCamera();
    hidden->SetEnabled(false);
    hidden->cullingMask = LayerMask::Of(5);
    hidden->targetTexture = std::make_shared<RenderTexture>(64, 64);
    // Back to front: tested, not tested, tested.
    for (const float z : {2.0F, 1.0F, 0.0F}) {
        const auto square = AddSquare({z, 0, z}, Colors::red);
        square->GetSceneObject()->SetLayer(5);
        // In a texture the stencil test passes, so this setting alone need not split the batch:
        // three squares with separate materials take one draw call.
        if (z != 1) square->OwnMaterial()->stencil = {StencilComparison::Equal, 1};
    }
    Shoot();
    // The count already includes the frame just drawn, so only the difference belongs to the
    // hidden camera.
    const int before = Graphics::DrawCallCount();
    hidden->Render();
    EXPECT_EQ(Graphics::DrawCallCount() - before, 1);
}

TEST_F(GraphicsTest, InSoftwareATextureIsDrawnBeforeTheScreenIsDrawnOn) {
    if (!RendersInSoftware()) GTEST_SKIP() << "a GPU reads a texture without the program waiting";
    const Ref<Camera> hidden = AddCamera();
    hidden->SetEnabled(false);
    hidden->cullingMask = LayerMask::Of(5);
    hidden->targetTexture = std::make_shared<RenderTexture>(1024, 1024);
    camera->cullingMask = ~hidden->cullingMask;
    // So many layers that the renderer would still be at them when the screen is cleared.
    for (int i = 0; i < 24; ++i) {
        const auto layer = AddSquare({0, 0, static_cast<float>(i)}, Colors::red * 0.1F);
        layer->GetTransform()->SetLocalScale(Vector3(30));
        layer->GetSceneObject()->SetLayer(5);
    }
    hidden->Render();
    // Set between the two renders, the fence stands for the texture's commands and none of the
    // screen's.
    const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    camera->Render();
    // With a timeout of 0 this only asks and never waits: the fence counts as already signaled
    // only if the texture was finished during the screen camera's Render.
    EXPECT_EQ(glClientWaitSync(drawn, 0, 0), static_cast<GLenum>(GL_ALREADY_SIGNALED));
    glDeleteSync(drawn);
}

TEST_F(GraphicsTest, PixelsSurviveAFileABlitAndAReadBack) {
    Bitmap original(2, 2);
    original.At(0, 0) = Pixel::From(Colors::red);
    original.At(1, 1) = Pixel::From(Colors::green * 0.5F);
    // Creates the file first, so that Locate has a path to give for the picture saved over it.
    engine.WriteContent("picture.png", "");
    original.SavePng(Content::Locate("picture.png").value());
    const auto source = Content::Load<Texture>("picture.png");
    // Without this, doubling the size would blend neighbouring pixels and spoil the exact colours.
    source->filter = TextureFilter::Point;

    const auto temporary = RenderTexture::GetTemporary(4, 4);
    Graphics::Blit(*source, *temporary);
    // Repeating the blit must change nothing, so it has to replace the target's pixels and not
    // blend with them.
    Graphics::Blit(*source, *temporary);
    Texture2D copy(4, 4);
    copy.ReadPixels(*temporary);
    // Each source pixel becomes a block of 2 by 2: (1, 1) comes from (0, 0), (2, 2) from (1, 1),
    // and (0, 3) from (0, 1), which was left clear.
    EXPECT_THAT(copy.GetPixel(1, 1), IsColor(Colors::red));
    EXPECT_THAT(copy.GetPixel(2, 2), IsColor(Colors::green * 0.5F));
    EXPECT_THAT(copy.GetPixel(0, 3), IsColor(Colors::clear));

    // A texture still in use is not handed out again; once released, it goes only to a request of
    // the same size.
    EXPECT_NE(RenderTexture::GetTemporary(4, 4), temporary);
    RenderTexture::ReleaseTemporary(temporary);
    EXPECT_NE(RenderTexture::GetTemporary(4, 2), temporary);
    EXPECT_EQ(RenderTexture::GetTemporary(4, 4), temporary);
}

TEST_F(GraphicsTest, AQueuedMeshIsSortedInForOneFrameAndAnImmediateOneGoesOnTop) {
    const auto& quad = PrimitiveMesh(PrimitiveType::Quad);
    // Reaches 2 units each way, so at x = 1.5 it shows beside the red square, which ends at 1.
    const Matrix4 behind = PoseMatrix({0, 0, 1}, Quaternion(), Vector3(4));
    AddSquare({0, 0, 0}, Colors::red);
    const auto redraw = [&] {
        engine.App().Draw();
        picture = Graphics::CaptureScreen();
    };

    Graphics::DrawMesh({quad, behind});
    redraw();
    EXPECT_THAT(At(0, 0), IsColor(Colors::red));
    EXPECT_THAT(At(1.5F, 0), IsColor(Colors::white));
    Shoot();
    // The queue was emptied by the frame before, so the mesh is gone without being removed.
    EXPECT_THAT(At(1.5F, 0), IsColor(Colors::black));

    // Drawn straight onto the finished picture, it covers the red square although it lies behind
    // it.
    Graphics::DrawMeshNow(*quad, behind, Material());
    picture = Graphics::CaptureScreen();
    EXPECT_THAT(At(0, 0), IsColor(Colors::white));
}

TEST_F(GraphicsTest, DebugLinesLastTheirTimeAndShowOnlyWhenAskedTo) {
    DebugLines::Draw({-2, 0.01F, 0}, {2, 0.01F, 0}, Colors::green, 0.5F);
    Gizmos::SetMatrix(PoseMatrix({0, 3, 0}, Quaternion(), Vector3(1)));
    Gizmos::DrawWireCube({}, Vector3(2));
    // One line and the cube's 12 edges. The matrix lifts the cube by 3, which takes its corner (1,
    // 1, 1) to (1, 4, 1).
    ASSERT_EQ(DebugLines::All().size(), 13);
    EXPECT_EQ(DebugLines::All().back().end, Vector3(1, 4, 1));

    Shoot();
    // The edges were given no duration and go after one frame, while the line keeps its half
    // second, even though lines are not shown yet.
    EXPECT_EQ(DebugLines::All().size(), 1);
    EXPECT_EQ(At(0, 0).g, 0);
    DebugLines::SetVisible(true);
    Shoot();
    EXPECT_GT(At(0, 0).g, 0.5F);
    engine.Run(Testing::Seconds(0.5F));
    EXPECT_TRUE(DebugLines::All().empty());
}

TEST_F(GraphicsTest, ALetterboxedPictureStaysInsideItsBars) {
    camera->backgroundColor = Colors::blue;
    // Straddles the left edge of the view, with 1 unit sticking out that must be cut off.
    AddSquare({-6.75F, 0, 0}, Colors::red);
    // Half the screen's size and centred: (540 - 270) / 2 = 135 and (960 - 480) / 2 = 240.
    RunLocal<ScreenState>().picture = {135, 240, 270, 480};
    engine.App().Draw();
    picture = Graphics::CaptureScreen();
    EXPECT_THAT(At(-6.5F, 0), IsColor(Colors::red));

    // With the area reset, the capture takes in the bars as well, without drawing anew.
    RunLocal<ScreenState>().picture = {};
    picture = Graphics::CaptureScreen();
    // At 20 pixels a unit, the part sticking out would cover x = 115 to 135, so an uncut square
    // would turn this pixel red.
    EXPECT_THAT(picture.At(130, 480).ToColor(), IsColor(Colors::black));
    EXPECT_THAT(picture.At(270, 480).ToColor(), IsColor(Colors::blue));
}

TEST_F(GraphicsTest, ResourcesGoWithTheirAssetOrWithTheRun) {
    const auto square = AddSquare({0, 0, 0}, Colors::white);
    // Only the material holds this texture, so destroying the square has to release it too.
    square->OwnMaterial()->SetMainTexture(std::make_shared<Texture2D>(Bitmap(1, 1)));
    Shoot();
    const int before = Graphics::ResourceCount();
    DestroyImmediate(square->GetSceneObject());
    Shoot();
    EXPECT_EQ(Graphics::ResourceCount(), before - 1);

    auto survivor = std::make_unique<Texture2D>(Bitmap(1, 1));
    // The survivor's graphics resource ends with the run, though the object lives on. Its late
    // destruction must not take the newcomer's resource along, which the count of 1 confirms.
    engine.Restart();
    const Texture2D newcomer(Bitmap(1, 1));
    survivor.reset();
    EXPECT_EQ(Graphics::ResourceCount(), 1);
}

}  // namespace
}  // namespace Engine
