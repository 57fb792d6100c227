#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Draws the world with OpenGL ES 3. A GL context must be current for as long as it exists.
class Renderer {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        /// Rows from the top.
        std::vector<uint8_t> rgb;
    };

    /// Where frames are drawn. The window's own buffer costs the least: its first frame waits for no copy's shaders to
    /// be compiled. A target of the renderer's own can be read back at any size and after the window has swapped.
    enum class Target { Window, Own };

    /// Throws if GL cannot do what is needed.
    explicit Renderer(Target target = Target::Own);
    ~Renderer();

    /// Draws into the window, or off screen, at the viewport's size. Returns the number of draw calls.
    int Draw(const World& world);
    /// The frame drawn last; drawn into the window, only until it swaps.
    Picture Capture() const;
    /// Writes the frame drawn last as a PNG file. Throws if it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Gl;
    std::unique_ptr<Gl> m_Gl;
};

}  // namespace engine
