/*
 * Looks baked pictures up by name and hands out sprites that are mere pointers to their entries.
 * The catalogue is read once, at the first lookup, and stays constant, so the pointers hold and
 * copies of a sprite compare equal. That pass reads headers alone.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "base/Log.h"
#include "engine/render/AtlasEntry.h"
#include "platform/Files.h"

namespace engine {

namespace {

using Catalogue = std::map<std::string, AtlasEntry, std::less<>>;

Catalogue ReadCatalogue() {
    Catalogue catalogue;
    const std::filesystem::path folder = platform::AssetFolder() / "art";
    std::error_code error;
    // With the error code, a missing folder gives an empty catalogue instead of a throw.
    for (const auto& found : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string file = found.path().string();
        if (!file.ends_with(kSpriteEnding)) continue;
        const size_t start = folder.native().size() + 1;
        // For the folder "a/art", "a/art/icons/heart.sprite" gives start 6 and length 24 - 6 - 7 =
        // 11: "icons/heart".
        const std::string name = file.substr(start, file.size() - start - kSpriteEnding.size());
        if (const auto header = ReadSpriteHeader(file)) catalogue.try_emplace(name, name, file, *header);
    }
    return catalogue;
}

const AtlasEntry* Find(std::string_view name) {
    static const Catalogue kCatalogue = ReadCatalogue();
    const auto found = kCatalogue.find(name);
    return found == kCatalogue.end() ? nullptr : &found->second;
}

}  // namespace

Sprite::Sprite(std::string_view name) : m_Entry(name.empty() ? nullptr : Find(name)) {
    if (!m_Entry && !name.empty()) Log(LogLevel::Exception, fmt::format("There is no sprite named \"{}\"", name));
}

bool Sprite::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

void Sprite::ReadAhead(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const AtlasEntry* entry = Find(name)) entry->ReadAhead();
    }
}

Sprite Sprite::White() {
    // Lives outside the catalogue, so it needs no asset, and each call returns the same entry.
    static const AtlasEntry kEntry = [] {
        AtlasEntry entry(1, 1, "\xFF");
        entry.header.hasHardEdge = true;
        return entry;
    }();
    return Of(kEntry);
}

Sprite Sprite::Of(const AtlasEntry& entry) {
    Sprite sprite;
    sprite.m_Entry = &entry;
    return sprite;
}

std::string_view Sprite::Name() const {
    return m_Entry ? std::string_view(m_Entry->name) : std::string_view();
}

Vec2 Sprite::Size() const {
    return m_Entry ? Vec2(m_Entry->header.width, m_Entry->header.height) : Vec2(0);
}

Sprite::Borders Sprite::GetBorders() const {
    if (!m_Entry) return {};
    const auto [left, top, right, bottom] = m_Entry->header.borders;
    return {{left, bottom}, {right, top}};
}

// One scale serves both axes, so corners keep their shape. Borders of 30 and 30 in a width of 40
// get 40 / 60 and shrink to 20 each. The size may be negative, and an axis without borders is
// skipped to avoid dividing by zero.
Sprite::Borders Sprite::Borders::FittedInto(Vec2 size, float scale) const {
    const Vec2 sum = low + high;
    if (sum.x > 0) scale = std::min(scale, std::abs(size.x) / sum.x);
    if (sum.y > 0) scale = std::min(scale, std::abs(size.y) / sum.y);
    return {low * scale, high * scale};
}

}  // namespace engine
