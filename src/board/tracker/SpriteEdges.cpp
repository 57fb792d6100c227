/*
 * Finds the horizontal extent of a sprite's opaque pixels row by row, and looks up such an extent
 * at a height between two rows. ReadPixelSpans works in whole pixel columns taken from the atlas
 * cell, while SpanAtRow works on rows already in local space; neither converts one form into the
 * other. Both report failure through their return value and keep no state between calls.
 */
#include "board/tracker/SpriteEdges.h"

#include <cmath>

#include "engine/render/AtlasEntry.h"
#include "engine/render/SpriteFile.h"

namespace Kavri {

using namespace engine;

std::optional<std::vector<PixelSpan>> ReadPixelSpans(const engine::Sprite& sprite, uint8_t alphaThreshold,
                                                     int& columns) {
    const AtlasEntry* entry = sprite.Entry();
    // Pictures held only in memory, such as glyphs, have no pixels to read back.
    if (!entry || !entry->HasMipLevels()) return std::nullopt;
    const int width = entry->header.pixelWidth;
    const int height = entry->header.pixelHeight;
    const std::string cell = entry->LoadCell();
    const int cellWidth = CellSide(width);
    // The length covers the whole bordered cell, so alphaAt needs no bounds check. On failure
    // `columns` keeps its old value.
    if (width <= 0 || height <= 0 || cell.size() < static_cast<size_t>(cellWidth) * CellSide(height) * 4) {
        return std::nullopt;
    }
    columns = width;
    const auto alphaAt = [&](int x, int rowFromTop) {
        // Four bytes a pixel with alpha last; the border shifts both coordinates.
        const size_t at = (static_cast<size_t>(rowFromTop + kCellBorder) * cellWidth + x + kCellBorder) * 4 + 3;
        return static_cast<uint8_t>(cell[at]);
    };
    std::vector<PixelSpan> spans(static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        // The cell is stored top row first: with a height of 10, row 0 reads row 9 from the top.
        const int fromTop = height - 1 - row;
        PixelSpan& span = spans[static_cast<size_t>(row)];
        for (int x = 0; x < width && !span.left; ++x) {
            if (alphaAt(x, fromTop) >= alphaThreshold) span.left = x;
        }
        if (!span.left) continue;
        // The scan ends at `left` at the latest, which already passed the threshold, so a single
        // opaque pixel gives left == right.
        for (int x = width - 1; x >= *span.left; --x) {
            if (alphaAt(x, fromTop) >= alphaThreshold) {
                span.right = x;
                break;
            }
        }
    }
    return spans;
}

bool SpanAtRow(const std::vector<RowData>& rows, float f, float localY, float& left, float& right, float& y) {
    left = right = y = 0;
    if (rows.empty()) return false;
    const int last = static_cast<int>(rows.size()) - 1;
    // Beyond the ends nothing is interpolated: with 5 rows, 4.3 takes row 4 and -2 takes row 0.
    if (f < 0 || f > static_cast<float>(last)) {
        const RowData& nearest = rows[static_cast<size_t>(std::clamp(static_cast<int>(std::nearbyint(f)), 0, last))];
        if (!nearest.HasPixels) return false;
        left = nearest.LocalLeftX;
        right = nearest.LocalRightX;
        y = nearest.LocalY;
        return true;
    }
    // Stopping at last - 1 leaves a row above even for f == last: with 5 rows, f = 4 blends rows 3
    // and 4. A single row is paired with itself.
    const int r0 = std::clamp(static_cast<int>(std::floor(f)), 0, std::max(last - 1, 0));
    const RowData& low = rows[static_cast<size_t>(r0)];
    const RowData& high = rows[static_cast<size_t>(std::min(r0 + 1, last))];
    if (low.HasPixels && high.HasPixels) {
        const float gap = high.LocalY - low.LocalY;
        // The weight comes from localY, not from the fraction of f: between rows at 1.0 and 1.5,
        // 1.25 gives 0.5. Rows at practically the same height give 0 instead of a division by
        // zero.
        const float t = gap > 0.0001f ? std::clamp((localY - low.LocalY) / gap, 0.0f, 1.0f) : 0;
        left = std::lerp(low.LocalLeftX, high.LocalLeftX, t);
        right = std::lerp(low.LocalRightX, high.LocalRightX, t);
        y = std::lerp(low.LocalY, high.LocalY, t);
        return true;
    }
    const RowData* only = high.HasPixels ? &high : low.HasPixels ? &low : nullptr;
    if (!only) return false;
    left = only->LocalLeftX;
    right = only->LocalRightX;
    y = only->LocalY;
    return true;
}

}  // namespace Kavri
