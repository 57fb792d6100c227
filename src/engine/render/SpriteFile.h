// How a baked sprite is stored. The bake writes these files and the game reads them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSpriteEnding = ".sprite";
inline constexpr int kMipLevels = 4;
/// A picture sits in a cell whose sides and place are multiples of this, so that no mip level mixes two cells.
inline constexpr int kCellStep = 1 << (kMipLevels - 1);
/// The picture's edge pixels are repeated this far around it: as far as filtering reaches at the smallest level.
inline constexpr int kCellBorder = kCellStep / 2;
inline constexpr int kLargestSprite = 2048 - 4 * kCellStep;

constexpr int CellSide(int pictureSide) {
    return (pictureSide + 2 * kCellBorder + kCellStep - 1) / kCellStep * kCellStep;
}

/// The file starts with this. The cell's mip levels follow, compressed: premultiplied RGBA, rows from the top.
struct SpriteHeader {
    /// Of everything that the picture was made from.
    uint64_t sourceHash = 0;
    /// In canvas units.
    float width = 0;
    float height = 0;
    /// Left, top, right, bottom.
    std::array<float, 4> borders{};
    int32_t pixelWidth = 0;
    int32_t pixelHeight = 0;
    /// Whether it is solid up to its rectangle's edge, which must then be smoothed when it is drawn turned.
    uint32_t hasHardEdge = 0;
    uint32_t unused = 0;
};

std::optional<SpriteHeader> ReadSpriteHeader(const std::string& file);

/// Puts four-byte pixels into their cell.
std::string PadToCell(std::string_view pixels, int width, int height);

std::string Compress(std::string_view bytes);
/// None if the bytes are damaged.
std::optional<std::string> Decompress(std::string_view bytes);

}  // namespace engine
