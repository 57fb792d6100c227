/*
 * Numbers the entries and turns each into the pixel bytes of its cell. A picture held in memory is
 * widened to RGBA and padded, while a sprite is read and unpacked from its file. ReadAhead does
 * the latter early and leaves the cell in a map behind a mutex, from which LoadCell takes it.
 */
#include "engine/render/AtlasEntry.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "base/Log.h"
#include "platform/Files.h"

namespace engine {

namespace {

// Atomic, as entries are also made on other threads, such as the debug font's.
uint32_t NewId() {
    static std::atomic<uint32_t> next = 0;
    return next++;
}

size_t BytesInAllLevels(const SpriteHeader& header) {
    const size_t full = static_cast<size_t>(CellSide(header.pixelWidth)) * CellSide(header.pixelHeight) * 4;
    size_t bytes = 0;
    // Each level has a quarter of the bytes of the one before: a 64 by 64 cell gives 16384, then
    // 4096.
    for (int level = 0; level < kMipLevels; ++level) bytes += full >> (2 * level);
    return bytes;
}

/// Cells unpacked ahead of their upload, by entry. Few, and each is taken once.
struct ReadAheadCells {
    std::mutex mutex;
    std::unordered_map<uint32_t, std::string> cells;
};

ReadAheadCells& CellsReadAhead() {
    static ReadAheadCells cells;
    return cells;
}

}  // namespace

AtlasEntry::AtlasEntry(std::string name, std::string file, const SpriteHeader& header)
    : id(NewId()), name(std::move(name)), file(std::move(file)), header(header) {}

AtlasEntry::AtlasEntry(int width, int height, std::string channel)
    : id(NewId()),
      channel(std::move(channel)),
      header{.width = static_cast<float>(width),
             .height = static_cast<float>(height),
             .pixelWidth = width,
             .pixelHeight = height} {}

void AtlasEntry::ReadAhead() const {
    if (!HasMipLevels()) return;
    // Loaded before the lock is taken, as LoadCell locks the same mutex and would wait on itself.
    std::string cell = LoadCell();
    ReadAheadCells& ahead = CellsReadAhead();
    const std::lock_guard lock(ahead.mutex);
    ahead.cells.try_emplace(id, std::move(cell));
}

std::string AtlasEntry::LoadCell() const {
    if (ReadAheadCells& ahead = CellsReadAhead(); HasMipLevels()) {
        const std::lock_guard lock(ahead.mutex);
        if (auto found = ahead.cells.find(id); found != ahead.cells.end()) {
            std::string cell = std::move(found->second);
            ahead.cells.erase(found);
            return cell;
        }
    }
    if (!HasMipLevels()) {
        std::string pixels(channel.size() * 4, '\0');
        for (size_t i = 0; i < channel.size(); ++i) std::fill_n(&pixels[i * 4], 4, channel[i]);
        return PadToCell(pixels, header.pixelWidth, header.pixelHeight);
    }
    const std::string stored = platform::ReadFile(file).value_or("");
    // A missing file, or one shorter than the header, gives an empty view here, where a plain
    // substr could throw.
    auto cell = Decompress(std::string_view(stored).substr(std::min(stored.size(), sizeof header)));
    if (cell && cell->size() == BytesInAllLevels(header)) return std::move(*cell);
    base::LogError("The sprite file {} is damaged", file);
    return std::string(BytesInAllLevels(header), '\0');
}

}  // namespace engine
