// Where a picture's opaque part begins and ends on each of its pixel rows, for the trackers that keep an object
// within a curved shape.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"

namespace Kavri {

/// One pixel row, in the shape's local space.
struct RowData {
    float LocalY = 0;
    float LocalLeftX = 0;
    float LocalRightX = 0;
    /// Without any opaque pixel both x are 0.
    bool HasPixels = false;
};

/// The first and last opaque columns of a row, from the left; none where the row is clear.
struct PixelSpan {
    std::optional<int> left;
    int right = 0;
};

/// The spans of the sprite's pixel rows, bottom row first, read in one go. None when its pixels cannot be read.
std::optional<std::vector<PixelSpan>> ReadPixelSpans(const engine::Sprite& sprite, uint8_t alphaThreshold,
                                                     int& columns);

/// The span at fractional row `f`, interpolated between the rows on either side where both have pixels. Fails where
/// the nearest rows are clear. The outputs are local x, and the local height of the span.
bool SpanAtRow(const std::vector<RowData>& rows, float f, float localY, float& left, float& right, float& y);

}  // namespace Kavri
