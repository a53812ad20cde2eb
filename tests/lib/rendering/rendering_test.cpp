/*
 * Exercises the texture, template-drawing and mesh helpers. Tests that need a picture read colours
 * back from pixels or world positions, while the rest check returned values and logged errors on
 * the plain engine fixture. The drawing tests give a template an offset child, so the place of the
 * green square reveals which transforms were applied.
 */
#include "lib/rendering/mesh_utils.h"
#include "lib/rendering/prefab_renderer.h"
#include "lib/rendering/texture_utils.h"
#include "support/picture_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuarnLib::Utils;

using LibPicture = PictureTest;
using LibRendering = EngineTest;

TEST_F(LibPicture, ATextureSurvivesCopyAndResize) {
    Texture2D source(2, 2);
    source.filter = TextureFilter::Point;
    source.SetPixel(0, 0, Colors::red);
    source.SetPixel(1, 1, Colors::blue);
    source.Apply();

    const auto copy = TextureUtils::CopyTexture(source);
    EXPECT_THAT(copy->GetPixel(0, 0), IsColor(Colors::red));
    EXPECT_THAT(copy->GetPixel(1, 0), IsColor(Colors::clear));

    const auto large = TextureUtils::Resize(*copy, 8, 4, TextureFilter::Point);
    EXPECT_EQ(large->filter, TextureFilter::Point);
    EXPECT_THAT(large->GetPixel(0, 0), IsColor(Colors::red));
    EXPECT_THAT(large->GetPixel(7, 3), IsColor(Colors::blue));
}

TEST_F(LibRendering, AResizeThatCannotReadLogsOnce) {
    Texture2D source(2, 2);
    source.name = "Sky";
    EXPECT_EQ(TextureUtils::Resize(source, 3, 4, TextureFilter::Point)->Height(), 4);
    // One entry for the whole texture, not one for each of the twelve pixels; a result of the
    // requested size is still returned.
    EXPECT_THAT(engine.TakeErrors(),
                testing::ElementsAre("Read/Write is not enabled on texture Sky"));
}

TEST_F(LibPicture, ATemplateIsDrawnWhereItIsAskedFor) {
    struct Drawer : Behaviour {
        void Update() override { renderer->DrawMesh({-3, 0, 0}, {}, Vector3(1), 0); }
        // Optional because the behaviour is created first and its renderer is put in afterwards,
        // before the picture is taken.
        std::optional<PrefabRenderer> renderer;
    };
    const auto root = SceneObject::CreateTemplate("Root");
    // The square stands 4 above the root. Drawing at (-3, 0) must put it at (-3, 4): the root's
    // own offset of 3 is replaced, not added.
    root->GetTransform()->SetPosition({3, 0, 0});
    AddSquare({3, 4, 0}, Colors::green)->GetTransform()->SetParent(root->GetTransform());
    SceneObject::Create()->AddBehaviour<Drawer>()->renderer.emplace(root);
    Shoot();
    EXPECT_THAT(At(-3, 4), IsColor(Colors::green));
    EXPECT_THAT(At(3, 4), IsColor(Colors::black));
}

TEST_F(LibPicture, ATemplateIsDrawnAtOnceThroughAnotherMaterial) {
    const auto root = SceneObject::CreateTemplate("Root");
    AddSquare({0, 4, 0}, Colors::green)->GetTransform()->SetParent(root->GetTransform());
    const PrefabRenderer renderer(root);
    Material other;
    engine.Step();
    // No step comes between the immediate draws and the capture, so the picture shows what they
    // left on the screen. Half scale takes the second square from height 4 to height 2.
    renderer.DrawMeshNow({-3, 0, 0}, {}, Vector3(1));
    renderer.DrawMeshNow({3, 0, 0}, {}, Vector3(0.5F), other);
    picture = Graphics::CaptureScreen();
    EXPECT_THAT(At(-3, 4), IsColor(Colors::green));
    EXPECT_THAT(At(3, 2), IsColor(Colors::green));
    EXPECT_THAT(At(3, 4), IsColor(Colors::black));
}

TEST_F(LibRendering, FindsTheClosestPointOfAPlacedMesh) {
    const auto place = SceneObject::Create()->GetTransform();
    place->SetPosition({10, 0, 0});
    const auto both =
        MeshUtils::CombineMeshes(std::vector{MeshUtils::GetPrimitiveMesh(PrimitiveType::Quad),
                                             MeshUtils::GetPrimitiveMesh(PrimitiveType::Cube)});
    // In local space the point is (5, 0.2, 0.3). The cube's face at x = 0.5 is nearest, which
    // gives 10.5 in the world.
    EXPECT_THAT(MeshUtils::GetClosestPointOnMesh(*place, *both, {15, 0.2F, 0.3F}),
                IsAt(10.5F, 0.2F, 0.3F));
    // A mesh without triangles gives back the query point.
    EXPECT_THAT(MeshUtils::GetClosestPointOnMeshLocal(Mesh(), {1, 2, 3}), IsAt(1, 2, 3));
}

}  // namespace
