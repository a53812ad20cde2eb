/*
 * Checks that a camera's conversions between world, viewport and screen agree with each other and
 * with its rays, clip matrix and frustum planes, then which camera counts as the main one. The
 * expected numbers follow from a screen of 540 by 960 pixels.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class CameraTest : public Testing::EngineTest {
protected:
    static Ref<Camera> AddCamera() { return SceneObject::Create()->AddBehaviour<Camera>(); }

    // Made before a test's body runs, so it is older than any camera added there; the test of the
    // main camera relies on this order.
    Ref<Camera> camera = AddCamera();
};

TEST_F(CameraTest, AnOrthographicViewIsItsSizeTallAndTheScreensShape) {
    camera->orthographic = true;
    camera->orthographicSize = 12;
    camera->GetTransform()->SetPosition({1, 2, -10});

    // The size is half the height: 2 + 12 = 14 at the top, and 1 + 12 * 540 / 960 = 7.75 at the
    // right. The depth of 10 counts from the camera at z = -10.
    EXPECT_LT(Distance(camera->ViewportToWorldPoint({1, 1, 10}), {7.75F, 14, 0}), 1e-4F);
    EXPECT_LT(Distance(camera->WorldToScreenPoint({0, 0, 0}), {230, 400, 10}), 1e-3F);
    EXPECT_EQ(camera->ScreenPointToRay({0, 0}).direction, Axis::forward);
}

TEST_F(CameraTest, ConversionsRaysPlanesAndDrawingAgreeInEitherProjection) {
    camera->GetTransform()->SetPositionAndRotation({3, -2, 5}, Euler(20, 50, 10));
    camera->GetTransform()->SetLocalScale(Vector3(3));  // has no bearing on a camera
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic);
        camera->orthographic = orthographic;
        const Vector3 onScreen(135, 720, 7);
        const Vector3 point = camera->ScreenToWorldPoint(onScreen);
        EXPECT_LT(Distance(camera->WorldToScreenPoint(point), onScreen), 1e-2F);

        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Holds only if the ray passes through the point and its direction has a length of 1.
        EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 1e-4F);

        const Vector4 clip = camera->GetView().worldToClip * Vector4(point, 1);
        // 135 of 540 and 720 of 960 are 0.25 and 0.75 of the screen, which on the clip range from
        // -1 to 1 gives -0.5 and 0.5.
        EXPECT_LT(Distance(Vector2(clip) / clip.w, {-0.5F, 0.5F}), 1e-4F);

        const FrustumPlanes planes = camera->GetFrustumPlanes();
        EXPECT_TRUE(IsInFrustum(planes, {point}));
        // One point past each side, in the order of the planes: left, right, bottom, top, near,
        // far.
        const Vector3 justBeyond[] = {{-0.01F, 0.5F, 7}, {1.01F, 0.5F, 7},   {0.5F, -0.01F, 7},
                                      {0.5F, 1.01F, 7},  {0.5F, 0.5F, 0.2F}, {0.5F, 0.5F, 1001}};
        for (std::size_t side = 0; side < planes.size(); ++side) {
            const Vector3 outside = camera->ViewportToWorldPoint(justBeyond[side]);
            EXPECT_LT(planes[side].SignedDistance(outside), 0) << side;
            // A box around the outside point still reaches into the view and must not be culled.
            EXPECT_TRUE(IsInFrustum(planes, {outside, Vector3(4)})) << side;
        }
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstThatDrawsToTheScreen) {
    const Ref<Camera> second = AddCamera();
    EXPECT_EQ(Camera::Main(), camera);

    camera->targetTexture = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(Camera::Main(), second);
    // The aspect now follows the texture, 64 / 32, and no longer the screen.
    EXPECT_EQ(camera->Aspect(), 2);
    camera->Render();  // harmless without graphics

    DestroyImmediate(second->GetSceneObject());
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Engine
