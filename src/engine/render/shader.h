#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/property_block.h"

namespace Engine {

class GlProgram;

/// One GLSL file that declares its properties and defines `vec4 Shade()`; see docs/drawing.md.
/// Numeric properties travel with the vertices, so materials that differ only in them share a
/// draw call.
class Shader final : public Asset {
public:
    static constexpr int maxValues = 8;
    static constexpr int maxTextures = 3;

    struct Value {
        std::string name;
        Property property;
        std::string type;  ///< float, vec2, vec3 or vec4
        Vector4 fallback;
    };

    struct Sampler {
        std::string name;
        Property property;
    };

    /// A software rasteriser pays per pixel for both of these, so each is compiled in only on need.
    struct Variant {
        bool textured = true;
        bool discardsClear = false;
    };

    /// Throws `std::runtime_error` on a bad declaration and, given graphics, on bad GLSL.
    explicit Shader(const std::string& source);
    ~Shader() override;

    static std::shared_ptr<Shader> FromFile(const std::string& path);

    const std::vector<Value>& Values() const { return values; }
    const std::vector<Sampler>& Samplers() const { return samplers; }
    bool Declares(Property property) const;

    /// The GLSL without the declarations, every line in its place.
    const std::string& Body() const { return body; }
    /// The same for the same source, in every run.
    std::uint32_t Hash() const { return hash; }

    GlProgram& Program(Variant variant) const;

private:
    void Declare(const std::string& declaration);

    std::vector<Value> values;
    std::vector<Sampler> samplers;
    std::string body;
    std::uint32_t hash;
    mutable std::array<std::unique_ptr<GlProgram>, 4> programs;
};

}  // namespace Engine
