/*
 * Reads a baked sprite's header, lays pixels out in a padded cell, and packs or unpacks bytes with
 * zstd.
 */
#include "engine/render/SpriteFile.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

std::optional<SpriteHeader> ReadSpriteHeader(const std::string& file) {
    SpriteHeader header;
    // The struct's bytes are the file format, so changing its layout makes existing files
    // unreadable. A file shorter than the header gives none.
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    const auto isSide = [](int side) { return side > 0 && side <= kLargestSprite; };
    if (!isSide(header.pixelWidth) || !isSide(header.pixelHeight)) return {};
    return header;
}

std::string PadToCell(std::string_view pixels, int width, int height) {
    const int cellWidth = CellSide(width);
    const int cellHeight = CellSide(height);
    std::string cell(static_cast<size_t>(cellWidth) * cellHeight * 4, '\0');
    char* out = cell.data();
    for (int y = 0; y < cellHeight; ++y) {
        // Clamping repeats the edge pixels. A width of 3 has a cell of 16: columns 0 to 4 copy
        // pixel 0, column 5 pixel 1, and the rest pixel 2. Both sides must be at least 1.
        const char* row = pixels.data() + static_cast<size_t>(std::clamp(y - kCellBorder, 0, height - 1)) * width * 4;
        for (int x = 0; x < cellWidth; ++x, out += 4) {
            std::memcpy(out, row + static_cast<size_t>(std::clamp(x - kCellBorder, 0, width - 1)) * 4, 4);
        }
    }
    return cell;
}

std::string Compress(std::string_view bytes) {
    constexpr int kFastLevel = 1;
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kFastLevel));
    return packed;
}

std::optional<std::string> Decompress(std::string_view bytes) {
    constexpr size_t kLargestSize = size_t{64} << 20U;
    const auto size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    // zstd reports an unknown size or an error as huge values, so this test rejects those too,
    // before anything is allocated.
    if (size > kLargestSize) return {};
    std::string plain(size, '\0');
    if (ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size()) != size) return {};
    return plain;
}

}  // namespace engine
