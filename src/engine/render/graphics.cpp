/*
 * Offers drawing to the rest of the engine and runs the cameras each frame. `DrawMesh` only
 * queues, while `DrawMeshNow` and `Blit` paint at once. `BeginFrame` empties the queue, so it has
 * to come before a frame's meshes are added, and `DrawCameras` after.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <limits>
#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gl/read_back.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/render_world.h"

namespace Engine {

void Graphics::DrawMesh(MeshDrawing drawing) {
    // Checked here, so that the error reaches the caller and not the later drawing. With two
    // sub-meshes, 0 and 1 pass.
    if (!drawing.mesh || drawing.subMesh < 0 || drawing.subMesh >= drawing.mesh->SubMeshCount()) {
        throw std::out_of_range("there is no such sub-mesh to draw");
    }
    RunLocal<RenderWorld>().queuedMeshes.push_back(std::move(drawing));
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4& localToWorld,
                           const Material& material) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Screen::HasGraphics()) return;
    Painter painter(camera->GetView());
    painter.SetTransform(localToWorld);
    painter.SetMaterial(material);
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) painter.Draw(mesh, subMesh);
}

void Graphics::Blit(const Texture& source, const RenderTexture& destination) {
    // The batcher would put white in place of a texture that is also the target.
    if (&source == &destination || !Screen::HasGraphics()) return;
    Material replacing;
    // Clear parts of the source must replace what is there too.
    replacing.blend = BlendMode::Opaque;
    Painter painter(View{.target = &destination});
    painter.SetMaterial(replacing);
    // From -1 to 1 both ways, the whole of clip space.
    painter.Draw(Quad{.rect = {-1, -1, 2, 2}, .texture = &source});
}

Bitmap Graphics::CaptureScreen() {
    Bitmap picture = ReadBack(nullptr, Screen::Width(), Screen::Height());
    // Blending leaves varying alpha on the screen, which would make the saved picture partly
    // clear.
    for (Pixel& pixel : picture.pixels) pixel.a = std::numeric_limits<std::uint8_t>::max();
    return picture;
}

void Graphics::Finish() {
    if (Screen::HasGraphics()) glFinish();
}

int Graphics::DrawCallCount() {
    return RunLocal<Batcher>().drawCalls;
}

int Graphics::ResourceCount() {
    return GlObject::Count();
}

void Graphics::BeginFrame() {
    RunLocal<RenderWorld>().queuedMeshes.clear();
    RunLocal<Batcher>().drawCalls = 0;
    DebugLines::Age(Time::DeltaTime());
}

void Graphics::DrawCameras() {
    if (!Screen::HasGraphics()) return;
    RunLocal<Batcher>().BlankScreen();
    // Textures first, so that the screen shows them as of this frame.
    for (const bool toTexture : {true, false}) {
        // Each pass keeps the cameras' order: screen A, texture B, screen C are rendered as B, A,
        // C.
        for (const Ref<Camera> camera : Camera::All()) {
            if ((camera->targetTexture != nullptr) == toTexture) camera->Render();
        }
    }
}

}  // namespace Engine
