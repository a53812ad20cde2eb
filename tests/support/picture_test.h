#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/engine_test.h"

namespace Testing {

/// Matches a colour as nearly as eight bits a channel allow.
MATCHER_P(IsColor, expected, "is " + testing::PrintToString(Engine::Pixel::From(expected))) {
    constexpr float tolerance = 0.02F;
    const Engine::Color off = arg - expected;
    *result_listener << "which is " << testing::PrintToString(Engine::Pixel::From(arg));
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <
           tolerance;
}

/// The base of a test that looks at pixels. The camera sees 13.5 by 24 units of black around the
/// origin, at 40 pixels to the unit.
class PictureTest : public EngineTest {
protected:
    static constexpr float pixel = 1.0F / 40;

    PictureTest() : EngineTest({.graphics = true}) {}

    Engine::Ref<Engine::Camera> AddCamera() {
        return engine
            .Spawn(R"({"position": [0, 0, -10],
                       "Camera": {"orthographic": true, "orthographicSize": 12}})")
            ->GetBehaviour<Engine::Camera>();
    }

    /// A square of side 2 with a material of its own.
    static Engine::Ref<Engine::MeshRenderer> AddSquare(const Engine::Vector3& position,
                                                       Engine::Color color) {
        const auto object = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(Engine::Vector3(2));
        const auto renderer = object->GetBehaviour<Engine::MeshRenderer>();
        renderer->OwnMaterial()->SetMainColor(color);
        return renderer;
    }

    /// Runs a frame and keeps its picture.
    void Shoot() {
        engine.Step();
        picture = Engine::Graphics::CaptureScreen();
    }

    /// The picture at a point of the plane z = 0.
    Engine::Color At(float x, float y) const {
        const Engine::Vector3 point = camera->WorldToScreenPoint({x, y, 0});
        return picture.At(Engine::FloorToInt(point.x), Engine::FloorToInt(point.y)).ToColor();
    }

    Engine::Ref<Engine::Camera> camera = AddCamera();
    Engine::Bitmap picture;
};

}  // namespace Testing
