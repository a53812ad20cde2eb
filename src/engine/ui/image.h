#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// The edge from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };
ENGINE_DESCRIBE_ENUM(FillOrigin, Left, Right, Bottom, Top)

/// A sprite stretched over the rectangle, or without one a plain colour. A sprite that has a border
/// is nine-sliced: its corners keep their size, one sprite pixel to a canvas unit.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    /// The share of the image that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) override;

    /// Where, in world units, it covers all that lies behind it from one side of its rectangle to
    /// the other: its rectangle less its sprite's top and bottom border. None unless it
    /// `hidesWorld`, is running, is drawn whole in an opaque colour and is not turned.
    std::optional<Rect> OpaqueBand() const;

    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;  ///< fits the sprite into the rectangle instead of stretching it
    float borderScale = 1;        ///< for tighter or rounder corners from the same sprite
    /// The image's sprite is opaque but in its corner cells, so that the world behind the rest
    /// of an overlay image that spans the screen need not be drawn.
    bool hidesWorld = false;

private:
    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;

    ENGINE_DESCRIBE(Image, (Graphic), sprite, fillAmount, fillOrigin, preserveAspect, borderScale,
                    hidesWorld)
};

}  // namespace Engine
