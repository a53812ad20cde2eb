#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace Engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

/// A sub-mesh that is drawn without an object of its own.
struct MeshDrawing {
    std::shared_ptr<const Mesh> mesh;
    Matrix4 localToWorld;
    std::shared_ptr<const Material> material;  ///< null for the default
    int layer = 0;
    int subMesh = 0;
};

/// Drawing as a whole. Without graphics, whatever would draw does nothing.
namespace Graphics {

/// Has every camera draw it in this frame, sorted among the renderers. Throws `std::out_of_range`
/// for a sub-mesh that does not exist.
void DrawMesh(MeshDrawing drawing);

/// Draws all sub-meshes at once, as the main camera sees them. The cameras paint over whatever came
/// before them in a frame, so this is for the immediate-mode GUI's callbacks.
void DrawMeshNow(const Mesh& mesh, const Matrix4& localToWorld, const Material& material);

/// Replaces the destination's pixels with the source, stretched to fit.
void Blit(const Texture& source, const RenderTexture& destination);

/// The picture as last drawn, without the letterbox; for a file, see `Bitmap::SavePng`. It waits
/// for the drawing to finish. Throws `std::runtime_error` without graphics.
Bitmap CaptureScreen();

/// Waits until everything asked for so far has been drawn, as a measurement must.
void Finish();

/// Since the current frame began.
int DrawCallCount();
/// The textures, buffers, programs and the like that exist.
int ResourceCount();

/// For the frame loop: forgets the last frame's queued meshes, debug lines and counts.
void BeginFrame();
/// For the frame loop: blanks the screen and renders the enabled cameras.
void DrawCameras();

}  // namespace Graphics
}  // namespace Engine
