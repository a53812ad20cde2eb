/*
 * Draws a callback's overlay in reference units under a scaling matrix. `Create` attaches the
 * scaler to a new object and fills in its settings; each `OnGui` pass recomputes the scale, so a
 * resized screen is followed.
 */
#include "lib/ui/imgui_scaler.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "lib/vocabulary.h"

namespace QuarnLib::Utils {

Engine::Ref<IMGUIScaler> IMGUIScaler::Create(const std::string& name, int referenceResolutionX,
                                             int referenceResolutionY,
                                             OnGUICallback onGUICallback) {
    const auto scaler =
        Engine::SceneObject::Create("OnGUIHelper - " + name)->AddBehaviour<IMGUIScaler>();
    scaler->callback = std::move(onGUICallback);
    scaler->referenceResolutionX = referenceResolutionX;
    scaler->referenceResolutionY = referenceResolutionY;
    return scaler;
}

void IMGUIScaler::OnGui() {
    namespace Gui = Engine::Gui;
    const Vector2 screen = Engine::Screen::Size();
    const Vector2 fit = screen / Vector2(referenceResolutionX, referenceResolutionY);
    // The smaller ratio lets both axes fit: a 900 by 1600 screen over 450 by 720 gives 2 and about
    // 2.22, so 2.
    scale = std::min(fit.x, fit.y);
    Gui::SetMatrix(Gui::Matrix() * Engine::PoseMatrix({}, {}, {scale, scale, 1}));

    // Spans the whole screen in scaled units, 450 by 800 in that case, so it can exceed the
    // reference size on one axis.
    Gui::BeginArea(Engine::Rect::FromMinMax({}, screen / scale));
    const bool finished = callback(referenceResolutionX, referenceResolutionY);
    Gui::EndArea();
    // Destroyed only after the area is closed, keeping begin and end paired on the final pass too.
    if (finished) Engine::Destroy(GetSceneObject());
}

}  // namespace QuarnLib::Utils
