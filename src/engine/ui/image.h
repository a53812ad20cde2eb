#pragma once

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

    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;  ///< fits the sprite into the rectangle instead of stretching it
    float borderScale = 1;        ///< for tighter or rounder corners from the same sprite

private:
    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;

    ENGINE_DESCRIBE(Image, (Graphic), sprite, fillAmount, fillOrigin, preserveAspect, borderScale)
};

}  // namespace Engine
