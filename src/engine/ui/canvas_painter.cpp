/*
 * Draws a canvas by walking its objects depth first. The tint and distortion of controls travel
 * down by value, so that they reach descendants but not siblings. Masks count in the stencil
 * buffer: a mask raises the value over its shape before its children are drawn, and they show
 * where the value equals the number of masks above them.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

/// Calls `paint(graphic)` for those that can be seen, with the painter placed for it.
template <class Paint>
void ForEachVisible(Painter& painter, const SceneObject& object, const Matrix4& distortion,
                    Paint paint) {
    object.ForEachBehaviour<Graphic>([&](Graphic& graphic) {
        // This holds for stencil passes too: a mask image with alpha 0 marks nothing, so graphics
        // that test for its mark stay hidden.
        if (!graphic.IsRunning() || graphic.GetColor().a <= 0) return;
        painter.SetTransform(distortion * object.GetTransform()->LocalToWorld());
        graphic.Guard([&] { paint(graphic); });
    });
}

}  // namespace

void CanvasPainter::Paint(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    // A null camera means either an overlay or a world canvas without a main camera; the latter
    // cannot be seen and is skipped.
    if (!camera && !canvas.IsScreenSpaceOverlay()) return;
    Painter painter(camera ? camera->GetView() : View::OfScreen());
    PaintTree(painter, *canvas.GetSceneObject(), {});
}

CanvasPainter::Look CanvasPainter::WithControlsOf(const SceneObject& object, Look look) {
    object.ForEachBehaviour<Control>([&](const Control& control) {
        if (!control.IsRunning()) return;
        look.tint = look.tint * control.Tint();
        if (!control.IsPressed()) return;
        const RectTransform& rectangle = *control.GetRectTransform();
        const Vector3 centre = rectangle.TransformPoint({rectangle.LocalRect().Center(), 0});
        // Scales about the centre. With the centre at 100 and a scale of 0.95 the offset is 5, so
        // 100 stays at 100 and 120 moves to 119.
        look.distortion *=
            PoseMatrix(centre * (1 - control.pressedScale), {}, Vector3(control.pressedScale));
    });
    return look;
}

void CanvasPainter::PaintTree(Painter& painter, const SceneObject& object, Look look) {
    const Vector3& scale = object.GetTransform()->LocalScale();
    if (scale.x == 0 || scale.y == 0) return;
    look = WithControlsOf(object, look);

    const Mask* mask = Mask::On(object);
    const int outerMasks = mask ? Mask::CountAbove(object) : 0;
    if (!mask || mask->showImage) PaintGraphics(painter, object, look);
    // Only an outermost mask clears; a nested one would wipe the marks that it has to be tested
    // against.
    if (mask && outerMasks == 0) painter.ClearStencil();
    if (mask) PaintStencil(painter, object, look, outerMasks, StencilOperation::Increment);

    for (const Ref<Transform> child : object.GetTransform()->Children()) {
        const SceneObject& below = *child->GetSceneObject();
        if (Canvas::DrawsWithParent(below)) PaintTree(painter, below, look);
    }
    // Takes a nested mask's region back, say from 2 to 1, so that later siblings under the outer
    // mask show there again. An outermost mask's marks stay until the next such mask clears them.
    if (outerMasks > 0)
        PaintStencil(painter, object, look, outerMasks + 1, StencilOperation::Decrement);
}

void CanvasPainter::PaintGraphics(Painter& painter, const SceneObject& object, const Look& look) {
    ForEachVisible(painter, object, look.distortion, [&](Graphic& graphic) {
        const std::shared_ptr<Material> material = graphic.MaterialForRendering();
        // The tint goes into a property block because the material may be shared with other
        // graphics.
        tinted.SetColor(Properties::color, material->MainColor() * look.tint);
        painter.SetMaterial(*material, &tinted);
        graphic.Paint(painter);
    });
}

void CanvasPainter::PaintStencil(Painter& painter, const SceneObject& object, const Look& look,
                                 int where, StencilOperation operation) {
    stencilOnly.writeColor = false;
    // The equality test also keeps overlapping graphics on one object from counting twice: where
    // the first has raised 0 to 1, the second no longer finds 0.
    stencilOnly.stencil = {StencilComparison::Equal, where, operation};
    painter.SetMaterial(stencilOnly);
    ForEachVisible(painter, object, look.distortion,
                   [&](Graphic& graphic) { graphic.Paint(painter); });
}

}  // namespace Engine
