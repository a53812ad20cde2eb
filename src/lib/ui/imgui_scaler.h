#pragma once

#include <functional>
#include <string>

#include "engine/ui/gui.h"

namespace QuarnLib::Utils {

/// Lets an immediate-mode overlay be laid out for one resolution, and scales it to fit the screen.
class IMGUIScaler final : public Engine::GuiBehaviour {
public:
    /// Draws the overlay, given the reference size. True when it is finished, which destroys the
    /// scaler's object.
    using OnGUICallback = std::function<bool(int width, int height)>;

    static Engine::Ref<IMGUIScaler> Create(const std::string& name, int referenceResolutionX,
                                           int referenceResolutionY, OnGUICallback onGUICallback);

    /// Pixels to the reference unit, as of the last pass.
    float Scale() const { return scale; }
    void OnGui() override;

    int referenceResolutionX = 450;
    int referenceResolutionY = 720;
    OnGUICallback callback;

private:
    float scale = 0;

    ENGINE_DESCRIBE(IMGUIScaler, (Engine::GuiBehaviour), referenceResolutionX, referenceResolutionY)
};

}  // namespace QuarnLib::Utils
