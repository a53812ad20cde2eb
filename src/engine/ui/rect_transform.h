#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace Engine {

class Camera;

/// A transform with a rectangle that is pinned to its parent's. The anchors are two points of the
/// parent's rectangle, as shares of its size; where they differ, the rectangle stretches with it.
/// The local position and the anchored position are two views of one thing: set either.
class RectTransform final : public Transform {
public:
    /// The point that the rectangle is placed by, and turns and scales about, as a share of it.
    Vector2 Pivot() const { return pivot; }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);

    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    /// The rectangle in local space, where the pivot is the origin.
    Rect LocalRect() const;

    /// Where a screen point falls in local space; none if it misses the rectangle's plane or the
    /// rectangle is scaled to nothing. The camera is null for a rectangle on an overlay canvas.
    std::optional<Vector2> ScreenPointToLocal(Vector2 point, Ref<Camera> camera = nullptr) const;
    bool ContainsScreenPoint(Vector2 point, Ref<Camera> camera = nullptr) const;

    /// Puts this rectangle and those below it where their anchors say. The setters do it already.
    void Reanchor();

private:
    void OnLocalPositionSet() override;
    void OnParentChanged() override { Reanchor(); }
    void OnAfterRead() { Reanchor(); }

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Vector2 anchorMin{0.5F};
    Vector2 anchorMax{0.5F};
    Vector2 pivot{0.5F};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;

    ENGINE_DESCRIBE(RectTransform, (Transform), anchorMin, anchorMax, pivot, anchoredPosition,
                    sizeDelta)
};

}  // namespace Engine
