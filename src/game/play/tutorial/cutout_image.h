#pragma once

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace TheGame::Scripts::Tutorial {

/// An image that shows outside its mask instead of inside it: a shade with a hole in it.
class CutoutImage final : public Engine::Image {
public:
    std::shared_ptr<Engine::Material> MaterialForRendering() const override {
        constexpr int notEqual = 6;
        auto material = Image::MaterialForRendering()->Copy();
        material->SetInt(Engine::Properties::stencilComparison, notEqual);
        return material;
    }
};

}  // namespace TheGame::Scripts::Tutorial
