#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "lib/reflection/layer_attribute.h"

namespace QuarnPlugins::MetaBalls {

/// Shows one layer as a single merging body: a hidden camera draws the layer into a texture, and a
/// quad that fills the view shows the texture through `canvasMaterial`.
class MetaBallCanvasMono final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> renderCamera;  ///< made by `Setup`; renders only on request
    int textureSize = 512;
    float camDistance = 10;
    std::shared_ptr<Engine::Material> canvasMaterial;
    ::QuarnLib::LayerAttribute metaBallLayer = 0;

    /// Makes the texture, the quad and the camera, sized to what the main camera sees at z = 0.
    void Setup();
    /// Draws the layer into the texture, and shows it only in the cells of a grid that the
    /// layer's shapes reached, since a software renderer pays for every pixel of the quad.
    void Draw();

private:
    void AddQuad(const Engine::Vector2& size);
    void AddCamera(const Engine::Vector2& size, std::shared_ptr<Engine::RenderTexture> target);
    /// Makes the quad of the cells that `covers(column, row)` picks, and only those.
    template <class Covers>
    void FitQuad(const Covers& covers);

    std::shared_ptr<Engine::Mesh> quad = std::make_shared<Engine::Mesh>();
    // Kept from frame to frame, so that fitting the quad takes no memory.
    std::vector<Engine::Vector3> corners;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> triangles;

    ENGINE_DESCRIBE(MetaBallCanvasMono, (Engine::Behaviour), textureSize, camDistance,
                    canvasMaterial, metaBallLayer)
};

}  // namespace QuarnPlugins::MetaBalls
