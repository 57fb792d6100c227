#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Frames that the game asks to keep as PNG files. Whoever draws the world writes each one after its next drawing.
class ScreenCapture {
public:
    void Request(std::filesystem::path file) { m_Pending.push_back(std::move(file)); }
    bool IsPending() const { return !m_Pending.empty(); }
    /// The files asked for since the last call.
    std::vector<std::filesystem::path> Take() { return std::exchange(m_Pending, {}); }

private:
    std::vector<std::filesystem::path> m_Pending;
};

inline ScreenCapture& TheScreenCapture() {
    return PerWorld<ScreenCapture>();
}

}  // namespace engine
