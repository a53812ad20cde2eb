/*
 * Splits a shader's source into its declared properties and the GLSL body, then builds a program
 * for each variant on demand. The constructor reads line by line and hands declarations to
 * `Declare`, which throws at the first bad one. `Program` fills a mutable cache, so a const shader
 * can still compile.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/content/content_files.h"
#include "engine/core/hash.h"
#include "engine/input/screen.h"
#include "engine/render/gl/gl_program.h"

namespace Engine {
namespace {

constexpr std::string_view keyword = "property ";

/// 0 for a type that is not numeric.
int ComponentCount(const std::string& type) {
    constexpr std::array<std::string_view, 4> types{"float", "vec2", "vec3", "vec4"};
    const auto* found = std::ranges::find(types, type);
    // The position gives the size: `vec3` is at index 2 and has 3 components.
    return found == types.end() ? 0 : static_cast<int>(found - types.begin()) + 1;
}

}  // namespace

Shader::Shader(const std::string& source) : hash(XxHash32(source)) {
    std::istringstream lines(source);
    // The step adds a line break for a declaration as well, which leaves a blank line in the body
    // and keeps the GLSL line numbers equal to the file's.
    for (std::string line; std::getline(lines, line); body += '\n') {
        if (line.starts_with(keyword)) {
            Declare(line.substr(0, line.find(';')));
        } else {
            body += line;
        }
    }
    // Now, so that a fault is reported by whoever loads the file and not in the middle of a frame.
    if (Screen::HasGraphics()) Program({});
}

// Defined here because destroying the `unique_ptr`s needs the complete `GlProgram`, which the
// header only forward-declares.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::FromFile(const std::string& path) {
    return std::make_shared<Shader>(Content::ReadFile(path));
}

void Shader::Declare(const std::string& declaration) {
    const auto require = [&](bool holds, const std::string& problem) {
        if (!holds) throw std::runtime_error('"' + declaration + "\" " + problem);
    };
    std::istringstream words(declaration.substr(keyword.size()));
    std::string type;
    std::string property;
    words >> type >> property;
    require(!property.empty(), "needs a type and a name");
    // Also refuses the built-in names that `Declares` knows.
    require(!Declares(property), "is declared already");

    if (type == "sampler2D") {
        require(samplers.size() < maxTextures, "is one texture too many");
        samplers.push_back({property, property});
        return;
    }
    const int components = ComponentCount(type);
    require(components > 0, "is not a float, vec2, vec3, vec4 or sampler2D");
    require(values.size() < maxValues, "is one value too many");
    Value& value = values.emplace_back(Value{property, property, type});
    if (char sign = 0; words >> sign) {
        for (int i = 0; i < components; ++i) words >> value.fallback[i];
        // The last read must come after `words` is tested, because it is expected to fail. `vec2
        // shift = 1 2` passes; a third number would be read as a left-over character and refused,
        // and a missing one fails the stream.
        require(sign == '=' && words && !(words >> sign),
                "needs \"=\" and " + std::to_string(components) + " numbers");
    }
}

bool Shader::Declares(Property property) const {
    return property == Properties::color || property == Properties::mainTexture ||
           property == Properties::stencilComparison ||
           std::ranges::count(values, property, &Value::property) > 0 ||
           std::ranges::count(samplers, property, &Sampler::property) > 0;
}

GlProgram& Shader::Program(Variant variant) const {
    // The two flags form an index from 0 to 3: textured alone is 1, both together 3.
    auto& program = programs[(variant.textured ? 1 : 0) + (variant.discardsClear ? 2 : 0)];
    // A program that no longer exists is built again. If the constructor throws, the slot keeps
    // what it had.
    if (!program || !program->Exists()) program = std::make_unique<GlProgram>(*this, variant);
    return *program;
}

}  // namespace Engine
