#pragma once

#include <tuple>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace Engine {

class Painter;

/// Everything that a camera may draw: the running renderers and the frame's queued meshes.
class RenderWorld {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Culls, sorts and paints.
    void Render(const Camera& camera);

    std::vector<MeshDrawing> queuedMeshes;

private:
    /// A renderer or a queued mesh that the camera sees.
    struct Item {
        /// Nearness, shader, texture and age.
        std::tuple<int, std::uint32_t, std::size_t, std::int64_t> order;
        Renderer* renderer;
        const MeshDrawing* mesh;
    };

    void Collect(const Camera& camera, const Vector3& forward);
    static bool LaysStillLayers(const Item& item);
    /// Lays the camera's still layers down, by the quad or by the `base` drawn just before them.
    void EndStillRun(Painter& painter, StillDrawing& still, const Item* base);
    /// Handing it the still layers, when they are given.
    void Paint(Painter& painter, const Item& item,
               const std::shared_ptr<RenderTexture>& stillLayers);

    std::vector<Renderer*> renderers;  ///< each signs off before it goes
    std::vector<Item> items;           ///< a member only to keep its capacity
    PropertyBlock handedOver;          ///< for a queued mesh that lays the still layers
};

}  // namespace Engine
