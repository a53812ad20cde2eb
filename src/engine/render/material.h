#pragma once

#include <map>

#include "engine/render/property_block.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"

namespace Engine {

/// A shader, values for its properties, and blend and stencil state.
class Material final : public Asset, public PropertyBlock, public RenderState {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    /// What anything without a material is drawn with: its texture times its colour.
    static const std::shared_ptr<Material>& Default();

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const;

    /// The property "_Color", white until set, which tints whatever is drawn.
    Color MainColor() const;
    void SetMainColor(Color value) { SetColor(Properties::color, value); }

    /// The property "_MainTex".
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(Properties::mainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> value) {
        SetTexture(Properties::mainTexture, std::move(value));
    }

private:
    void OnAfterRead();

    std::shared_ptr<Shader> shader;

    // As authored. They are moved into the block once read, which keeps copies cheap.
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;

    ENGINE_DESCRIBE(Material, (RenderState), shader, floats, vectors, colors, textures)
};

}  // namespace Engine
