#pragma once

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"

namespace engine {

/// The one shader, compiled for a number of shaped masks. Unit 0 holds the batch's texture, and unit 1 + n mask n's.
class SpriteProgram {
public:
    /// Throws if it does not compile.
    explicit SpriteProgram(int maskCount);
    ~SpriteProgram();
    SpriteProgram(const SpriteProgram&) = delete;
    SpriteProgram& operator=(const SpriteProgram&) = delete;

    /// Describes DrawList::Vertex to the vertex array that is bound.
    static void DeclareVertices();

    void Use(Vec2 windowPixels) const;
    void SetMask(int index, const DrawList::ShapedMask& mask) const;

private:
    GLuint m_Program;
    GLint m_WindowPixels;
    std::array<GLint, DrawList::kMaxShapedMasks> m_Masks{};
};

}  // namespace engine
