#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/vector.h"
#include "engine/render/text/grey_image.h"

namespace Engine {

/// The engine's typeface, backed by a second one for the characters it lacks. Lengths are in ems.
class Font {
public:
    static constexpr int pixelsPerEm = 144;
    static constexpr float capitalHeight = 0.78F;

    struct Shape {
        GreyImage coverage;
        Vector2 bottomLeft;  ///< from the pen's position on the baseline
    };

    Font();
    ~Font();

    /// How far the character moves the pen.
    float Advance(char32_t character);

    /// The character drawn at `pixelsPerEm`; an empty image for a space.
    Shape Rasterise(char32_t character);

private:
    class Face;

    Face& FaceFor(char32_t character);

    std::unique_ptr<Face> primary;
    std::unique_ptr<Face> fallback;  ///< large, so opened on first need
    std::unordered_map<char32_t, float> advances;
};

}  // namespace Engine
