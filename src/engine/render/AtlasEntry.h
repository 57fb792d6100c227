#pragma once

#include <string>

#include "engine/render/SpriteFile.h"

namespace engine {

/// A picture that can be given a place in the atlas: a baked sprite, or one channel held in memory, as a glyph is.
struct AtlasEntry {
    AtlasEntry(std::string name, std::string file, const SpriteHeader& header);
    AtlasEntry(int width, int height, std::string channel);

    /// Pictures held in memory have only their full size.
    bool HasMipLevels() const { return !file.empty(); }
    /// Its cell as RGBA, level after level. A damaged file is logged, and gives a clear cell. A cell read ahead is
    /// handed over, once.
    std::string LoadCell() const;
    /// Reads and unpacks its cell now, on any thread, for the next `LoadCell` to take.
    void ReadAhead() const;

    /// Counts up from 0 over all entries.
    uint32_t id;
    std::string name;
    std::string file;
    std::string channel;
    SpriteHeader header;
};

}  // namespace engine
