#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/hash.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace Engine {

/// The number that stands for a shader property's name.
constexpr int PropertyId(std::string_view name) {
    return NameHash(name);
}

/// A shader property, given by name or by id.
struct Property {
    constexpr Property(int id) : id(id) {}
    constexpr Property(const char* name) : id(PropertyId(name)) {}
    constexpr Property(const std::string& name) : id(PropertyId(name)) {}

    bool operator==(const Property&) const = default;

    int id;
};

/// The properties that mean something to every shader.
namespace Properties {
constexpr Property color = "_Color";
constexpr Property mainTexture = "_MainTex";
/// A `StencilComparison` by number; where it is set, it overrides the material's own.
constexpr Property stencilComparison = "_StencilComp";
/// A camera's kept still layers, for a shader that lays them over its own colour; clear wherever
/// no camera hands them over. See `StillDrawing`.
constexpr Property stillLayers = "_StillLayers";
}  // namespace Properties

/// Values for a shader's properties. One that was never set reads as zero or null.
class PropertyBlock {
public:
    float GetFloat(Property property) const { return GetVector(property).x; }
    int GetInt(Property property) const { return RoundToInt(GetFloat(property)); }
    Vector4 GetVector(Property property) const;
    Color GetColor(Property property) const;
    std::shared_ptr<Texture> GetTexture(Property property) const;

    void SetFloat(Property property, float value) { SetVector(property, Vector4(value)); }
    void SetInt(Property property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(Property property, const Vector4& value);
    void SetColor(Property property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    void SetTexture(Property property, std::shared_ptr<Texture> texture);

    struct Entry {
        Property property;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    /// Null when it was never set.
    const Entry* Find(Property property) const;

private:
    Entry& FindOrAdd(Property property);

    std::vector<Entry> entries;
};

}  // namespace Engine
