/*
 * Resolves what a material leaves open, its shader or its tint, and moves authored values into the
 * property block once they are read.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/core/run_local.h"

namespace Engine {
namespace {

// Held through `RunLocal`, so the shader is loaded on first use.
struct DefaultMaterial {
    std::shared_ptr<Material> material =
        std::make_shared<Material>(Content::Load<Shader>("shaders/standard.glsl"));
};

}  // namespace

const std::shared_ptr<Material>& Material::Default() {
    return RunLocal<DefaultMaterial>().material;
}

const Shader& Material::GetShader() const {
    return shader ? *shader : *Default()->shader;
}

Color Material::MainColor() const {
    return Find(Properties::color) ? GetColor(Properties::color) : Colors::white;
}

void Material::OnAfterRead() {
    // One loop serves four value types, so the setter comes in as a member pointer.
    const auto moveIn = [this](auto& authored, auto set) {
        for (const auto& [property, value] : authored) {
            // Catches a misspelt name, which would otherwise be stored without any effect.
            if (!GetShader().Declares(property)) {
                throw std::runtime_error("the shader has no property \"" + property + '"');
            }
            (this->*set)(property, value);
        }
        authored.clear();
    };
    moveIn(floats, &Material::SetFloat);
    moveIn(vectors, &Material::SetVector);
    moveIn(colors, &Material::SetColor);
    moveIn(textures, &Material::SetTexture);
}

}  // namespace Engine
