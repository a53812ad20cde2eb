/*
 * Writes the GLSL for both stages from a shader's properties and body, then compiles and links it
 * into one program. Both stages get their varyings from the same function, since they must agree
 * on names and types to link. The constructor does all that is needed once, including the texture
 * units, and leaves `Use` just the matrix and the time to set before each draw.
 */
#include "engine/render/gl/gl_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// The version has to be the first line of the source, and a fragment shader has no default
// precision for floats.
constexpr const char* preamble = "#version 300 es\nprecision highp float;\n";

std::string Input(unsigned attribute, const std::string& declaration) {
    // Fixed locations let the batcher set up its attributes without asking each program. Attribute
    // 0 gives "layout(location = 0) in vec3 inPosition;".
    return "layout(location = " + std::to_string(attribute) + ") in " + declaration + ";\n";
}

std::string Varyings(const Shader& shader, const std::string& direction) {
    std::string text;
    for (const char* varying :
         {"vec3 worldPosition", "vec2 textureUv", "vec2 uv", "vec4 tint", "vec4 clipPosition"}) {
        text += direction + " " + varying + ";\n";
    }
    // A flat varying is not blended across the triangle but taken from its last vertex.
    text += "flat " + direction + " vec4 data;\n";
    for (const Shader::Value& value : shader.Values()) {
        text += "flat " + direction + " " + value.type + " " + value.name + ";\n";
    }
    return text;
}

std::string VertexSource(const Shader& shader) {
    std::string inputs = Input(PositionAttribute, "vec3 inPosition") +
                         Input(UvsAttribute, "vec4 inUvs") + Input(TintAttribute, "vec4 inTint") +
                         Input(DataAttribute, "vec4 inData");
    std::string handOver;
    unsigned attribute = FirstValueAttribute;
    for (const Shader::Value& value : shader.Values()) {
        // Numbered by location, so the first is inValue4. The property's own name is already taken
        // by the varying that it is handed to.
        const std::string name = "inValue" + std::to_string(attribute);
        inputs += Input(attribute++, value.type + " " + name);
        handOver += value.name + " = " + name + ";\n";
    }
    return preamble + inputs + Varyings(shader, "out") + R"(
        uniform mat4 worldToClip;
        void main() {
            gl_Position = worldToClip * vec4(inPosition, 1.0);
            clipPosition = gl_Position;
            worldPosition = inPosition;
            textureUv = inUvs.xy;
            uv = inUvs.zw;
            tint = inTint;
            data = inData;
        )" +
           handOver + "}\n";
}

std::string FragmentSource(const Shader& shader, Shader::Variant variant) {
    std::string text = preamble + Varyings(shader, "in");
    text += "uniform float time;\nuniform sampler2D _MainTex;\nout vec4 shaded;\n";
    for (const Shader::Sampler& sampler : shader.Samplers()) {
        text += "uniform sampler2D " + sampler.name + ";\n";
    }
    // Either variant has the function, so the same body compiles with and without a main texture.
    text += variant.textured ? "vec4 MainTexture() { return texture(_MainTex, textureUv); }\n"
                             : "vec4 MainTexture() { return vec4(1.0); }\n";
    // Clip x runs from -w to w, which becomes 0 to 1 across the target.
    text += "vec2 PictureUv() { return clipPosition.xy / clipPosition.w * 0.5 + 0.5; }\n";
    // The line directive makes the compiler count from the body's own first line. The break before
    // main keeps a comment that ends the body from swallowing it.
    text += "#line 1\n" + shader.Body() + "\nvoid main() { shaded = Shade();";
    // An alpha of 0.01 is dropped and so leaves the stencil as it was; 0.05 is kept.
    if (variant.discardsClear) text += " if (shaded.a < 0.02) discard;";
    return text + " }\n";
}

/// The compiler's or the linker's log, on one line.
std::string LogOf(GLuint name, decltype(&glGetShaderInfoLog) read) {
    constexpr GLsizei longest = 1024;
    std::string log(longest, '\0');
    GLsizei length = 0;
    read(name, longest, &length, log.data());
    // Cuts off the unused rest; a log longer than the buffer loses its end.
    log.resize(length);
    std::ranges::replace(log, '\n', ' ');
    return log;
}

void AddStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Done before the check, so that a throw leaves no shader behind. While it is attached, its
    // status and log can still be read.
    glDeleteShader(shader);  // takes effect when the program goes

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error("does not compile: " + LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, Shader::Variant variant) {
    // `object` owns the program from here on, so a throw below deletes it.
    const GLuint program = object.Name();
    AddStage(program, GL_VERTEX_SHADER, VertexSource(shader));
    AddStage(program, GL_FRAGMENT_SHADER, FragmentSource(shader, variant));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("does not link: " + LogOf(program, glGetProgramInfoLog));

    // A uniform that the linker dropped as unused has location -1, which glUniform calls ignore.
    // `ReadsTime` rests on this.
    worldToClipLocation = glGetUniformLocation(program, "worldToClip");
    timeLocation = glGetUniformLocation(program, "time");
    // glUniform1i sets the program in use.
    glUseProgram(program);
    GLint unit = 0;
    for (const Shader::Sampler& sampler : shader.Samplers()) {
        // The first sampler gets unit 1, as in `Batcher::BindTextures`; _MainTex keeps its initial
        // 0.
        glUniform1i(glGetUniformLocation(program, sampler.name.c_str()), ++unit);
    }
}

void GlProgram::Use(const Matrix4& worldToClip, float time) {
    glUseProgram(object.Name());
    glUniformMatrix4fv(worldToClipLocation, 1, GL_FALSE, &worldToClip[0][0]);
    glUniform1f(timeLocation, time);
}

}  // namespace Engine
