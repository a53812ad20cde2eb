#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/shader.h"

namespace Engine {

/// Where the shared vertex shader reads its inputs. A shader's numeric properties come last.
enum VertexAttribute : unsigned {
    PositionAttribute,
    UvsAttribute,
    TintAttribute,
    DataAttribute,
    FirstValueAttribute,
};

/// One variant of a shader, compiled. The main texture is on unit 0 and the others follow it.
class GlProgram {
public:
    /// Throws `std::runtime_error` with the compiler's complaint.
    GlProgram(const Shader& shader, Shader::Variant variant);

    /// False once the run that made it has ended.
    bool Exists() const { return object.Exists(); }

    void Use(const Matrix4& worldToClip, float time);

    /// Whether what it draws depends on the time.
    bool ReadsTime() const { return timeLocation != -1; }

private:
    GlObject object{GlObject::Kind::Program};
    int worldToClipLocation = -1;
    int timeLocation = -1;
};

}  // namespace Engine
