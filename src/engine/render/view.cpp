/*
 * Maps screen pixels to clip space and measures pixels in world units.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/render/render_texture.h"

namespace Engine {

View View::OfScreen() {
    const Vector2 size = Screen::Size();
    Matrix4 flat = glm::ortho(0.0F, size.x, 0.0F, size.y);
    flat[2][2] = 0;  // nothing is too near or too far
    return {flat};
}

Vector2 View::Size() const {
    return target ? Vector2(target->Width(), target->Height()) : Screen::Size();
}

// Clip space is 2w high, shared among the target's rows. For a screen 1080 high, OfScreen gives 2
// / 1080 per unit and w = 1, so the result is 2 / (2 / 1080 * 1080) = 1.
float View::PixelSizeAt(const Vector3& point) const {
    const float clipHeightPerUnit = Magnitude(Vector3(glm::row(worldToClip, 1)));
    const float w = Dot(glm::row(worldToClip, 3), Vector4(point, 1));
    return 2 * std::abs(w) / (clipHeightPerUnit * Size().y);
}

}  // namespace Engine
