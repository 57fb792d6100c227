/*
 * Gives each entry a cell in the shared page, or a texture of its own, when it is first located,
 * and queues the upload. The place then holds from frame to frame until the entry is evicted,
 * which happens only in BeginFrame. Each frame thus begins by giving up what is idle, and Locate
 * fills the slots again as entries are asked for.
 */
#include "engine/render/Atlas.h"

#include <stb_rect_pack.h>

namespace engine {

using base::Vec2;

namespace {

constexpr int kLargestSharedArea = 640 * 640;
/// The pixels that textures of their own may hold before idle ones are given up.
constexpr int kOwnAreaBudget = 2'500'000;
constexpr int kColumns = Atlas::kPageWidth / kCellStep;
constexpr int kRows = Atlas::kPageHeight / kCellStep;

}  // namespace

struct Atlas::Packer {
    Packer() { stbrp_init_target(&context, kColumns, kRows, nodes.data(), kColumns); }

    // Works in steps of kCellStep. Without room it leaves `upload` as it was, so that a texture of
    // its own is filled from 0, 0.
    bool Pack(int width, int height, Upload& upload) {
        stbrp_rect cell{};
        cell.w = width / kCellStep;
        cell.h = height / kCellStep;
        if (!stbrp_pack_rects(&context, &cell, 1)) return false;
        upload.x = cell.x * kCellStep;
        upload.y = cell.y * kCellStep;
        return true;
    }

    stbrp_context context{};
    std::array<stbrp_node, kColumns> nodes{};
};

Atlas::Atlas() : m_Packer(std::make_unique<Packer>()) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
    m_Uploads.clear();
    m_Released.clear();
    // Both evictions come before the count goes up: at frame 7, a slot last used in 7 is in use
    // and one from 6 is idle. Counted up first, every slot would look idle.
    if (std::exchange(m_HasOverflowed, false)) EmptyPageIfMuchIsIdle();
    ReleaseIdleTextures();
    ++m_Frame;
}

Atlas::Place Atlas::Locate(const AtlasEntry& entry) {
    if (entry.id >= m_Slots.size()) m_Slots.resize(entry.id + 1);
    Slot& slot = m_Slots[entry.id];
    if (slot.place.texture < 0) Admit(entry, slot);
    slot.lastFrame = m_Frame;
    return slot.place;
}

void Atlas::Admit(const AtlasEntry& entry, Slot& slot) {
    const int width = CellSide(entry.header.pixelWidth);
    const int height = CellSide(entry.header.pixelHeight);
    slot.area = width * height;

    Upload upload{&entry, kSharedPage, 0, 0};
    Vec2 textureSize(kPageWidth, kPageHeight);
    const bool isLarge = slot.area > kLargestSharedArea;
    if (isLarge || !m_Packer->Pack(width, height, upload)) {
        m_HasOverflowed |= !isLarge;
        m_OwnArea += slot.area;
        upload.texture = TakeOwnTexture(entry.id);
        textureSize = Vec2(width, height);
    }
    m_Uploads.push_back(upload);

    // Rows run downwards, so the lower left has the larger y and the span points up: a 100 by 50
    // picture spans 100, -50 pixels.
    const Vec2 lowerLeft(upload.x + kCellBorder, upload.y + kCellBorder + entry.header.pixelHeight);
    const Vec2 span(entry.header.pixelWidth, -entry.header.pixelHeight);
    slot.place = {upload.texture, lowerLeft / textureSize, span / textureSize};
}

int Atlas::TakeOwnTexture(uint32_t entryId) {
    auto free = std::ranges::find_if(m_Owners, [](const auto& owner) { return !owner; });
    if (free == m_Owners.end()) free = m_Owners.emplace(free);
    *free = entryId;
    // Texture 0 is the shared page, so the first owner holds texture 1. A number released this
    // frame may be taken again in it, and then stands in both lists.
    return static_cast<int>(free - m_Owners.begin()) + 1;
}

// What is still on screen comes back as it is drawn. If that is nearly everything, emptying the page gains nothing.
void Atlas::EmptyPageIfMuchIsIdle() {
    int idleArea = 0;
    for (const Slot& slot : m_Slots) {
        if (slot.place.texture == kSharedPage && IsIdle(slot)) idleArea += slot.area;
    }
    if (idleArea < kPageWidth * kPageHeight / 8) return;

    m_Packer = std::make_unique<Packer>();
    // Small pictures that overflowed into textures of their own go too, and so return to the page.
    for (Slot& slot : m_Slots) {
        if (slot.area <= kLargestSharedArea) Evict(slot);
    }
}

void Atlas::ReleaseIdleTextures() {
    while (m_OwnArea > kOwnAreaBudget) {
        // A free texture counts as used now, so it never comes before an idle one.
        const auto lastUse = [&](const auto& owner) { return owner ? m_Slots[*owner].lastFrame : m_Frame; };
        const auto oldest = *std::ranges::min_element(m_Owners, {}, lastUse);
        if (!oldest || !IsIdle(m_Slots[*oldest])) return;
        Evict(m_Slots[*oldest]);
    }
}

void Atlas::Evict(Slot& slot) {
    if (slot.place.texture > kSharedPage) {
        m_Released.push_back(slot.place.texture);
        m_Owners[slot.place.texture - 1].reset();
        m_OwnArea -= slot.area;
    }
    // The texture is -1 again, so the next Locate admits the entry anew. Room in the page comes
    // back only with a new Packer.
    slot = {};
}

}  // namespace engine
