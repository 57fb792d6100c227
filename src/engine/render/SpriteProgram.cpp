/*
 * Builds the sprite shader for a given number of masks and sets its uniforms. The constructor
 * generates the fragment source, links the program and fixes the texture units. For each clip, Use
 * must then come before SetMask, as both write to the program in use. Attribute locations, mask
 * member order and unit numbers are agreed between the shader text and the C++ by position alone,
 * so change both sides together.
 */
#include "engine/render/SpriteProgram.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The version directive has to open the source, so AttachShader puts this ahead of everything
// else.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Maps window pixels, counted from the bottom left, to clip space: x = 200 in a window 800 wide
// gives 200 / 800 * 2 - 1 = -0.5. `vShading` is flat, so a triangle takes it whole from one of its
// vertices.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShading;
uniform vec2 uWindowPixels;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShading;

void main() {
    vUv = aUv;
    vColor = aColor;
    vShading = aShading;
    gl_Position = vec4(aPosition / uWindowPixels * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage maps the pixel into the mask's unit square. `edge` fades over one pixel at the border:
// 0.5 right on it, 1 half a pixel inside. The position is then nine-sliced: with middle.x 0.1 and
// spriteMiddle.x 0.25, 0.05 across the mask samples 0.125 across the sprite. The 1e-6 keeps absent
// borders from dividing by zero. In main, `vShading` holds a factor, an offset, the greyscale and
// the mip bias.
constexpr std::string_view kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShading;
uniform sampler2D uTexture;
out vec4 oColor;

// The members of `mask` are as SetMask lists them.
float Coverage(sampler2D shape, vec4 mask[6]) {
    vec2 at = mask[0].xy * gl_FragCoord.x + mask[0].zw * gl_FragCoord.y + mask[1].xy;
    vec2 edge = clamp(min(at, 1.0 - at) * mask[1].zw + 0.5, 0.0, 1.0);
    at = clamp(at, 0.0, 1.0);
    vec4 middle = mask[2];
    vec4 spriteMiddle = mask[3];
    vec2 inLow = min(at, middle.xy) / max(middle.xy, 1e-6);
    vec2 inMiddle = clamp((at - middle.xy) / max(middle.zw - middle.xy, 1e-6), 0.0, 1.0);
    vec2 inHigh = max(at - middle.zw, 0.0) / max(1.0 - middle.zw, 1e-6);
    vec2 uv = inLow * spriteMiddle.xy + inMiddle * (spriteMiddle.zw - spriteMiddle.xy) + inHigh * (1.0 - spriteMiddle.zw);
    return edge.x * edge.y * texture(shape, mask[4].xy + mask[4].zw * uv, mask[5].x).a;
}

void main() {
    vec4 texel = clamp(texture(uTexture, vUv, vShading.w) * vShading.x + vShading.y, 0.0, 1.0);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vShading.z);
    oColor = texel * vColor * MASKS;
}
)";

// Each mask gets its own named sampler, because this GLSL version cannot index samplers with a
// loop variable. Two masks make MASKS "(1.0 * Coverage(uShape0, uMask0) * Coverage(uShape1,
// uMask1))"; none makes it "(1.0)", which costs nothing.
std::string FragmentSource(int maskCount) {
    std::string uniforms;
    std::string product = "1.0";
    for (int i = 0; i < maskCount; ++i) {
        uniforms += fmt::format("uniform sampler2D uShape{0};\nuniform vec4 uMask{0}[6];\n", i);
        product += fmt::format(" * Coverage(uShape{0}, uMask{0})", i);
    }
    return fmt::format("{}#define MASKS ({})\n{}", uniforms, product, kFragmentShader);
}

void AttachShader(GLuint program, GLenum kind, std::string_view body) {
    const std::string source = fmt::format("{}{}", kPreamble, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not checked here: a shader that failed to compile makes the link fail, and the
    // constructor reports that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion; it lives as long as the program that it is attached to.
    glDeleteShader(shader);
}

Vec4 Pair(Vec2 first, Vec2 second) {
    return {first.x, first.y, second.x, second.y};
}

}  // namespace

SpriteProgram::SpriteProgram(int maskCount) : m_Program(glCreateProgram()) {
    AttachShader(m_Program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(m_Program, GL_FRAGMENT_SHADER, FragmentSource(maskCount));
    glLinkProgram(m_Program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(m_Program, reason.size(), nullptr, reason.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(m_Program);
        throw std::runtime_error(fmt::format("OpenGL ES 3 cannot compile the game's shader: {}", reason.data()));
    }

    glUseProgram(m_Program);
    m_WindowPixels = glGetUniformLocation(m_Program, "uWindowPixels");
    for (int i = 0; i < maskCount; ++i) {
        m_Masks[i] = glGetUniformLocation(m_Program, fmt::format("uMask{}", i).c_str());
        // Sampler units never change afterwards, so they are set once; 1 + i matches the units
        // that the renderer binds masks to.
        glUniform1i(glGetUniformLocation(m_Program, fmt::format("uShape{}", i).c_str()), 1 + i);
    }
}

SpriteProgram::~SpriteProgram() {
    glDeleteProgram(m_Program);
}

void SpriteProgram::DeclareVertices() {
    using Vertex = DrawList::Vertex;
    const auto declare = [](GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    declare(0, 2, GL_FLOAT, offsetof(Vertex, position));
    declare(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    declare(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    declare(3, 4, GL_FLOAT, offsetof(Vertex, shading));
}

void SpriteProgram::Use(Vec2 windowPixels) const {
    glUseProgram(m_Program);
    glUniform2f(m_WindowPixels, windowPixels.x, windowPixels.y);
}

void SpriteProgram::SetMask(int index, const DrawList::ShapedMask& mask) const {
    // The order is that of the indices in Coverage: `mask[0]` holds the two axes, `mask[1]` the
    // origin and the pixel size, and so on up to the bias in `mask[5]`.
    const std::array members{
        Pair(mask.fromPixels.x, mask.fromPixels.y), Pair(mask.fromPixels.origin, mask.pixelSize),
        Pair(mask.middle.min, mask.middle.max),     Pair(mask.spriteMiddle.min, mask.spriteMiddle.max),
        Pair(mask.place.origin, mask.place.span),   Vec4(mask.mipBias)};
    glUniform4fv(m_Masks[index], members.size(), &members[0].x);
}

}  // namespace engine
