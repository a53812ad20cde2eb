#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A behaviour that draws an overlay anew every frame, on top of everything, with the `Gui` calls.
class GuiBehaviour : public Behaviour {
public:
    /// Begins with the identity matrix and no area.
    virtual void OnGui() = 0;

protected:
    GuiBehaviour();

private:
    ENGINE_DESCRIBE(GuiBehaviour, (Behaviour))
};

struct GuiStyle {
    int fontSize = 14;
    Color textColor = Colors::black;

    ENGINE_DESCRIBE(GuiStyle, (), fontSize, textColor)
};

/// The immediate-mode GUI. Unlike the rest of the engine it counts pixels from the top left.
namespace Gui {

/// Applied to everything drawn after it is set.
const Matrix4& Matrix();
void SetMatrix(const Matrix4& matrix);

/// Until its end, rectangles count from the area's corner. Areas nest.
void BeginArea(const Rect& area);
void EndArea();
/// The innermost area, or the whole screen.
Rect Area();

/// Text from the rectangle's top left corner, wrapped to its width; a width of 0 lets it run on.
void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});

struct PlacedLabel {
    std::string text;
    Rect rect;  ///< before the matrix
    Matrix4 matrix;
    GuiStyle style;
};

/// The labels of the latest pass.
std::span<const PlacedLabel> Labels();

/// For the frame loop: calls every running `GuiBehaviour`, and draws what they ask for.
void RunPass();

}  // namespace Gui
}  // namespace Engine
