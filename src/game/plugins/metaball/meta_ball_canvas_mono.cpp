/*
 * Draws one layer off screen with a second camera and shows the result on a mesh cut down to the
 * parts that were drawn. Setup must run before Draw, as it makes the texture, the quad and the
 * camera that Draw uses. In each Draw the camera renders, its record of drawn cells picks the
 * quad's cells, and FitQuad rebuilds the mesh. Camera and quad cover the same area, so a cell of
 * one is the same cell of the other.
 */
#include "game/plugins/metaball/meta_ball_canvas_mono.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_frame.h"

namespace QuarnPlugins::MetaBalls {
namespace {

// These counts size both the camera's record and the mesh, which must agree cell for cell.
constexpr int cellColumns = 16;
constexpr int cellRows = 32;

}  // namespace

using Engine::Camera, Engine::Vector2, Engine::Vector3;

void MetaBallCanvasMono::Setup() {
    auto texture = std::make_shared<Engine::RenderTexture>(textureSize, textureSize);
    // The texture is set on a copy, so the authored material does not change.
    canvasMaterial = canvasMaterial->Copy();
    canvasMaterial->SetTexture("_ColorTexture", texture);

    const auto mainCamera = Camera::Main();
    // A main camera at z = -10 is asked for its extents at distance 10, where z = 0; doubling the
    // halves gives the full size.
    const Vector2 size =
        mainCamera->HalfExtentsAt(-mainCamera->GetTransform()->Position().z) * 2.0F;
    AddQuad(size);
    AddCamera(size, std::move(texture));
    // Every other cell makes the most pieces, so the quad's memory never grows after this.
    FitQuad([](int column, int row) { return (column + row) % 2 == 0; });
    // Replaces the checkerboard, so the whole quad shows until the first Draw.
    FitQuad([](int, int) { return true; });
}

void MetaBallCanvasMono::Draw() {
    // Its picture is the main camera's, so the same part of it is hidden; but for a rim of two of
    // its pixels, which the quad's filtering reads where the hidden part begins.
    const Engine::Rect shown = Engine::UiFrame::ShownWorld();
    const Vector2 rim(2.0F / static_cast<float>(textureSize));
    renderCamera->shownArea = Engine::Rect::FromMinMax(shown.Min() - rim, shown.Max() + rim);
    renderCamera->Render();
    const Engine::DrawnCells& drawn = renderCamera->Drawn();
    FitQuad([&](int column, int row) { return drawn.Contains(column, row); });
}

// Joins neighbouring picked cells of a row into one rectangle of four corners and two triangles.
// `covers` is asked twice about a run's first cell, so its answer must not change during the call.
template <class Covers>
void MetaBallCanvasMono::FitQuad(const Covers& covers) {
    corners.clear();
    uvs.clear();
    triangles.clear();
    const auto addRun = [&](int row, int first, int end) {
        const Vector2 low(static_cast<float>(first) / cellColumns,
                          static_cast<float>(row) / cellRows);
        const Vector2 high(static_cast<float>(end) / cellColumns,
                           static_cast<float>(row + 1) / cellRows);
        const int at = static_cast<int>(corners.size());
        for (const Vector2& uv : {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)}) {
            // Columns 4 to 7 run from u = 0.25 to 0.5, so from x = -0.25 to 0 on the unit quad,
            // which AddQuad scales to the view.
            corners.emplace_back(uv - 0.5F, 0);
            uvs.push_back(uv);
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(at + corner);
    };
    for (int row = 0; row < cellRows; ++row) {
        for (int column = 0; column < cellColumns;) {
            if (!covers(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < cellColumns && covers(column, row)) ++column;
            addRun(row, first, column);
        }
    }
    // Emptied first, so that old triangles never point past the end of a shorter vertex list.
    quad->SetTriangles({});
    quad->SetVertices(corners);
    quad->SetUvs(uvs);
    quad->SetTriangles(triangles);
}

void MetaBallCanvasMono::AddQuad(const Vector2& size) {
    const auto shown = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    shown->GetTransform()->SetParent(GetTransform(), false);
    shown->GetTransform()->SetLocalScale({size, 1});
    shown->GetBehaviour<Engine::MeshRenderer>()->SetSharedMaterial(canvasMaterial);
    shown->GetBehaviour<Engine::MeshFilter>()->SetSharedMesh(quad);
}

void MetaBallCanvasMono::AddCamera(const Vector2& size,
                                   std::shared_ptr<Engine::RenderTexture> target) {
    renderCamera = Engine::SceneObject::Create("Camera", GetTransform())->AddBehaviour<Camera>();
    renderCamera->SetEnabled(false);
    renderCamera->GetTransform()->SetLocalPosition({0, 0, -camDistance});
    renderCamera->orthographic = true;
    // The size is half the height: a view 10 high needs 5. The picture is squeezed into the square
    // texture, and the quad stretches it back.
    renderCamera->orthographicSize = size.y / 2;
    renderCamera->SetAspect(size.x / size.y);
    renderCamera->cullingMask = Engine::LayerMask::Of(metaBallLayer);
    renderCamera->clear = Engine::CameraClear::SolidColor;
    renderCamera->backgroundColor = Engine::Colors::clear;
    renderCamera->targetTexture = std::move(target);
    renderCamera->Drawn().Resize(cellColumns, cellRows);
}

}  // namespace QuarnPlugins::MetaBalls
