#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Math.h"
#include "engine/render/AtlasEntry.h"

namespace engine {

/// Decides where in which texture each picture lies. Sprites and glyphs are packed into one shared page as they are
/// first drawn, so a screen needs few draw calls whatever it shows, and art that is never shown takes no memory. Large
/// pictures get a texture each. It needs no GL: the renderer carries out each frame's changes.
class Atlas {
public:
    static constexpr int kPageWidth = 4096;
    static constexpr int kPageHeight = 1536;
    static constexpr int kSharedPage = 0;

    struct Place {
        int texture = -1;
        /// The texture coordinates of the picture's lower left corner, and from there to its upper right.
        base::Vec2 origin{0};
        base::Vec2 span{0};

        base::Vec2 At(base::Vec2 fraction) const { return origin + span * fraction; }
    };

    /// A cell to be filled. Any texture but the shared page is to be made anew, at the cell's size.
    struct Upload {
        const AtlasEntry* entry;
        int texture;
        int x;
        int y;
    };

    Atlas();
    ~Atlas();

    /// Forgets the last frame's changes, and makes room if it has run short.
    void BeginFrame();
    /// Holds until the next frame begins.
    Place Locate(const AtlasEntry& entry);

    /// The textures given up at the start of this frame.
    std::span<const int> Released() const { return m_Released; }
    std::span<const Upload> Uploads() const { return m_Uploads; }

private:
    struct Packer;
    struct Slot {
        Place place;
        int64_t lastFrame = 0;
        int area = 0;
    };

    void Admit(const AtlasEntry& entry, Slot& slot);
    int TakeOwnTexture(uint32_t entryId);
    void EmptyPageIfMuchIsIdle();
    void ReleaseIdleTextures();
    void Evict(Slot& slot);
    bool IsIdle(const Slot& slot) const { return slot.lastFrame < m_Frame; }

    std::unique_ptr<Packer> m_Packer;
    /// By entry id.
    std::vector<Slot> m_Slots;
    /// The entry that each texture after the shared page holds, if any.
    std::vector<std::optional<uint32_t>> m_Owners;
    std::vector<Upload> m_Uploads;
    std::vector<int> m_Released;
    int64_t m_Frame = 0;
    int m_OwnArea = 0;
    bool m_HasOverflowed = false;
};

}  // namespace engine
