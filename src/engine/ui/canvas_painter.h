#pragma once

#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace Engine {

class Painter;

/// Draws a canvas's tree of graphics, parents before children. It keeps its scratch values from
/// frame to frame.
class CanvasPainter {
public:
    void Paint(const Canvas& canvas);

private:
    /// How the controls above an object change its picture.
    struct Look {
        Color tint = Colors::white;
        Matrix4 distortion;  ///< in world space
    };

    static Look WithControlsOf(const SceneObject& object, Look look);

    void PaintTree(Painter& painter, const SceneObject& object, Look look);
    void PaintGraphics(Painter& painter, const SceneObject& object, const Look& look);
    void PaintStencil(Painter& painter, const SceneObject& object, const Look& look, int where,
                      StencilOperation operation);

    PropertyBlock tinted;
    Material stencilOnly;
};

}  // namespace Engine
