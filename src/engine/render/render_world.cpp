/*
 * Draws what one camera sees, from back to front. Collect culls renderers and queued meshes into
 * items with a sort key, and Render sorts them and paints each through Paint. The first unbroken
 * run of items on the camera's still layers is bracketed by StillDrawing's Begin and by
 * EndStillRun, so that a kept picture can serve for it. Items point into the renderer list and the
 * mesh queue, so neither may change during a frame's Render.
 */
#include "engine/render/render_world.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_local.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/still_drawing.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

auto DrawOrder(float depth, const Material& material, std::int64_t age) {
    // Coarse, so that rounding in the transforms does not split what was meant as one layer.
    constexpr float stepsPerUnit = 4096;
    const auto* entry = material.Find(Properties::mainTexture);
    const Texture* texture = entry ? entry->texture.get() : nullptr;
    // By name and not by address, so that the order is the same in every run.
    const std::size_t textureKey = texture ? std::hash<std::string>()(texture->name) : 0;
    // The farthest comes first. Depths of 1 and 1.0001 become 4096 and 4096.4 steps and round to
    // one layer, within which equal shaders and textures end up side by side. Age settles the
    // rest, so the younger lies on top.
    return std::tuple(RoundToInt(-depth * stepsPerUnit), material.GetShader().Hash(), textureKey,
                      age);
}

const Material& MaterialOf(const MeshDrawing& drawing) {
    return drawing.material ? *drawing.material : *Material::Default();
}

void MarkCells(DrawnCells& drawn, const Matrix4& worldToClip, const Bounds& box) {
    Vector2 low(std::numeric_limits<float>::max());
    // lowest() and not min(), which is the smallest positive float and would be wrong for shares
    // below zero.
    Vector2 high(std::numeric_limits<float>::lowest());
    bool behind = false;  // then the box could reach anywhere on the picture
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the sides: corner 5 is +x, -y, +z.
        const Vector3 side((corner & 1) ? 0.5F : -0.5F, (corner & 2) ? 0.5F : -0.5F,
                           (corner & 4) ? 0.5F : -0.5F);
        const Vector4 clip = worldToClip * Vector4(box.center + side * box.size, 1);
        behind = behind || clip.w <= 0;
        // Clip space runs from -1 to 1, shares from 0 to 1. A corner with w at or below zero gives
        // useless numbers here, but then the whole picture is marked instead.
        const Vector2 share = (Vector2(clip) / clip.w + 1.0F) / 2.0F;
        low = glm::min(low, share);
        high = glm::max(high, share);
    }
    drawn.Add(behind ? Vector2(0) : low, behind ? Vector2(1) : high);
}

void PaintDebugLines(Painter& painter) {
    constexpr float widthInPixels = 1.5F;
    // The lines' points are in world space already.
    painter.SetTransform(Matrix4(1));
    painter.SetMaterial(*Material::Default());
    for (const DebugLine& line : DebugLines::All()) {
        const float width = widthInPixels * painter.GetView().PixelSizeAt(line.start);
        painter.Draw(Stroke{std::array{line.start, line.end}, width, line.color});
    }
}

}  // namespace

void RenderWorld::Add(Renderer& renderer) {
    renderer.indexInWorld = renderers.size();
    renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    // The last renderer moves into the gap, so removal takes the same time wherever it stood. This
    // also works when the renderer is itself the last. It must be in the list, as its index is
    // used unchecked. The list loses its order, which does no harm because drawing sorts by its
    // own key.
    renderers.back()->indexInWorld = renderer.indexInWorld;
    renderers[renderer.indexInWorld] = renderers.back();
    renderers.pop_back();
}

void RenderWorld::Render(const Camera& camera) {
    View view = camera.GetView();
    view.shown = camera.shownArea;
    Painter painter(view);
    if (camera.clear == CameraClear::SolidColor) painter.Clear(camera.backgroundColor);

    Collect(camera, painter.GetView().forward);
    std::ranges::sort(items, {}, &Item::order);
    const auto isStill = [&](const Item& item) {
        return camera.stillLayers.Contains(item.renderer ? item.renderer->GetSceneObject()->Layer()
                                                         : item.mesh->layer);
    };
    StillDrawing& still = camera.Still();
    // Goes forward only. Once past, further still items are painted like any others, because
    // something that is not still lies between them and the run.
    enum class Run { ahead, within, past } run = Run::ahead;
    const Item* base = nullptr;  // lays the run over itself
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (run == Run::ahead && isStill(item)) {
            still.Begin();
            run = Run::within;
        } else if (run == Run::within && !isStill(item)) {
            EndStillRun(painter, still, base);
            run = Run::past;
        }
        const bool beneathRun = run == Run::ahead && i + 1 < items.size() && isStill(items[i + 1]);
        // Only the item right beneath the run can take the kept picture. It is held back until
        // EndStillRun, when that picture is ready.
        if (beneathRun && LaysStillLayers(item)) {
            base = &item;
            continue;
        }
        Paint(painter, item, nullptr);
    }
    // The run may reach the end of the list, with no later item to close it.
    if (run == Run::within) EndStillRun(painter, still, base);
    if (!camera.targetTexture && DebugLines::Visible()) PaintDebugLines(painter);
}

bool RenderWorld::LaysStillLayers(const Item& item) {
    const Material& material =
        item.renderer ? *item.renderer->SharedMaterial() : MaterialOf(*item.mesh);
    const auto& samplers = material.GetShader().Samplers();
    const bool samples = std::ranges::any_of(samplers, [](const Shader::Sampler& sampler) {
        return sampler.property == Properties::stillLayers;
    });
    // One that is given a picture of its own there draws with that.
    const auto givesOwn = [](const PropertyBlock::Entry* entry) { return entry && entry->texture; };
    // An entry alone is not enough, since Paint leaves one with a null texture behind after each
    // handover.
    return samples && !givesOwn(material.Find(Properties::stillLayers)) &&
           !(item.renderer && givesOwn(item.renderer->overrides.Find(Properties::stillLayers)));
}

void RenderWorld::EndStillRun(Painter& painter, StillDrawing& still, const Item* base) {
    // The kept picture goes down first, either within the base's own shader or by Show, and
    // DrawRest adds what belongs above it. With no picture the base, held back until now, is still
    // painted, just without one.
    const std::shared_ptr<RenderTexture> kept = still.Update(painter.GetView());
    if (base) {
        Paint(painter, *base, kept);
    } else if (kept) {
        still.Show(painter.GetView());
    }
    // What lies under the rest is down: the renderer can shade it while the rest is gathered.
    RunLocal<Batcher>().Submit();
    still.DrawRest();
}

void RenderWorld::Paint(Painter& painter, const Item& item,
                        const std::shared_ptr<RenderTexture>& stillLayers) {
    if (item.renderer) {
        // In the renderer's own values, which every piece of its mesh is drawn with.
        PropertyBlock& overrides = item.renderer->overrides;
        if (stillLayers) overrides.SetTexture(Properties::stillLayers, stillLayers);
        painter.SetTransform(item.renderer->GetTransform()->LocalToWorld());
        painter.SetMaterial(*item.renderer->SharedMaterial(), &overrides);
        item.renderer->Paint(painter);
        // Set back so that later drawing does not sample this camera's picture, and so that
        // LaysStillLayers does not take it for the renderer's own.
        if (stillLayers) overrides.SetTexture(Properties::stillLayers, nullptr);
        return;
    }
    if (stillLayers) handedOver.SetTexture(Properties::stillLayers, stillLayers);
    painter.SetTransform(item.mesh->localToWorld);
    // A queued mesh has no values of its own, so the block is passed only when there is a picture
    // to hand over.
    painter.SetMaterial(MaterialOf(*item.mesh), stillLayers ? &handedOver : nullptr);
    painter.Draw(*item.mesh->mesh, item.mesh->subMesh);
    // Not to keep the texture alive.
    if (stillLayers) handedOver.SetTexture(Properties::stillLayers, nullptr);
}

void RenderWorld::Collect(const Camera& camera, const Vector3& forward) {
    const FrustumPlanes frustum = camera.GetFrustumPlanes();
    items.clear();
    // Room for everything, so that a frame in which more comes into view takes no memory.
    items.reserve(renderers.capacity() + queuedMeshes.capacity());

    DrawnCells& drawn = camera.Drawn();
    // A grid without columns means that nobody wants the cells, and the projecting is saved.
    const bool marksCells = drawn.Columns() > 0;
    if (marksCells) drawn.Clear();
    const Matrix4 worldToClip = camera.GetView().worldToClip;
    const auto markCells = [&](const Bounds& box) { MarkCells(drawn, worldToClip, box); };

    for (Renderer* renderer : renderers) {
        if (!camera.cullingMask.Contains(renderer->GetSceneObject()->Layer())) continue;
        if (!IsInFrustum(frustum, renderer->WorldBounds())) continue;
        if (marksCells) markCells(renderer->WorldBounds());
        // The material is dereferenced here, so each renderer that gets this far must have one.
        items.push_back({DrawOrder(renderer->Depth(forward), *renderer->SharedMaterial(),
                                   renderer->InstanceId()),
                         renderer, nullptr});
    }

    std::int64_t age = std::numeric_limits<int>::max();  // younger than any object
    for (const MeshDrawing& queued : queuedMeshes) {
        if (!camera.cullingMask.Contains(queued.layer) ||
            queued.subMesh >= queued.mesh->SubMeshCount())
            continue;
        const Bounds box = queued.mesh->GetBounds().Transformed(queued.localToWorld);
        if (!IsInFrustum(frustum, box)) continue;
        if (marksCells) markCells(box);
        // Depth is that of the mesh's origin, not of its box.
        const float depth = Dot(Vector3(queued.localToWorld[3]), forward);
        // Counting up from the largest int needs the 64 bits of age. Of two queued meshes alike in
        // all else, the one queued later is drawn on top.
        items.push_back({DrawOrder(depth, MaterialOf(queued), ++age), nullptr, &queued});
    }
}

}  // namespace Engine
