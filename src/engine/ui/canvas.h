#pragma once

#include <span>

#include "engine/ui/ui_behaviour.h"

namespace Engine {

enum class CanvasMode {
    /// Covers the screen, scaled so that the reference size fits; world positions are pixels.
    ScreenSpaceOverlay,
    /// Stands in the world where its transform puts it, and is seen through the main camera.
    WorldSpace,
};
ENGINE_DESCRIBE_ENUM(CanvasMode, ScreenSpaceOverlay, WorldSpace)

/// The root of a tree of graphics, which are drawn over the cameras' picture in hierarchy order.
/// A canvas inside another keeps its own rectangle, and is sorted by its own order.
class Canvas final : public UiBehaviour {
public:
    static inline const Vector2 referenceSize{1080, 1920};

    /// The running canvases from the bottom up; of equal orders the one enabled last is on top.
    static std::span<const Ref<Canvas>> All();

    /// Whether an object is drawn by its parent's canvas: it is active, and no canvas itself.
    static bool DrawsWithParent(const SceneObject& object);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    bool IsScreenSpaceOverlay() const;
    /// The camera for screen conversions: null on an overlay.
    Ref<Camera> ViewCamera() const;

    /// Keeps an overlay the size of the screen. The frame loop calls it.
    void FitToScreen();

    CanvasMode mode = CanvasMode::ScreenSpaceOverlay;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Canvas> Outer() const;

    int sortingOrder = 0;

    ENGINE_DESCRIBE(Canvas, (UiBehaviour), mode, sortingOrder)
};

}  // namespace Engine
