/*
 * Keeps an object on the middle of a picture's opaque span at the object's height, and can stretch
 * it to that span. Each tracker reads the picture's rows once at start and stores their edges in
 * local units; each update then turns the object's world height into a row and the row's edges
 * back into world x. The two trackers share these last steps and differ in how pixels map to local
 * units. A tracker's lookup must stay the exact inverse of the mapping that filled its rows.
 */
#include "board/tracker/MidpointTracker.h"

namespace Kavri {

namespace {

constexpr float kTiny = 0.0001f;

/// Moves the object to the span's middle at `workingY`, and stretches it to the span.
template <class Tracker>
void Place(const Tracker& tracker, Node& object, const Node& shape, float workingY, bool stretch, float startWidth,
           Vec3 startScale, float multiplier) {
    float left = 0;
    float right = 0;
    float mid = 0;
    // Where there is no span, the object keeps its x and its scale and only takes the height.
    float x = object.Position().x;
    if (tracker.TryGetEdgesAtY(workingY, shape, left, right, mid)) {
        x = mid;
        if (stretch && startWidth > kTiny) {
            // Works from the scale and width at start, not the current ones, so the stretch does
            // not build up from frame to frame. An object 2 wide at scale 1 gets scale 1.5 on a
            // span of 3.
            object.SetScale(Vec3(startScale.x * (right - left) / startWidth * multiplier, startScale.y, startScale.z));
        }
    }
    object.SetPosition(Vec3(x, workingY, object.Position().z));
}

float WorldHeightOf(const Node& shape, float localY) {
    return (shape.ToWorld() * Vec2(0, localY)).y;
}

// Converts both edges at the same local height and keeps only their world x. It returns true so
// that the lookups can end with it.
bool WorldSpan(const Node& shape, float left, float right, float y, float& worldLeft, float& worldRight, float& mid) {
    worldLeft = (shape.ToWorld() * Vec2(left, y)).x;
    worldRight = (shape.ToWorld() * Vec2(right, y)).x;
    mid = (worldLeft + worldRight) / 2;
    return true;
}

}  // namespace

// The scale and width must be stored before PrecomputeSpriteData, which ends by placing and
// perhaps stretching the object. The width comes from the object's own picture, else from its
// node, else it is 1.
void MidpointTracker::OnStart() {
    if (ObjA) {
        _objAOriginalScale = ObjA->Scale();
        if (ObjASpriteRenderer && ObjASpriteRenderer->sprite) {
            _objAOriginalWorldWidth = ObjASpriteRenderer->GetNode().WorldRect().Size().x;
        } else if (ObjA->Size().x > 0) {
            _objAOriginalWorldWidth = ObjA->WorldRect().Size().x;
        } else {
            _objAOriginalWorldWidth = 1;
        }
    }
    PrecomputeSpriteData();
}

// If the picture is missing or cannot be read, _isInitialized stays false and the updates leave
// the object where it is.
void MidpointTracker::PrecomputeSpriteData() {
    if (!parentSpriteRenderer || !parentSpriteRenderer->sprite) {
        base::LogError("[MidpointTracker] parentSpriteRenderer hoặc Sprite bị null!");
        return;
    }
    int columns = 0;
    const auto spans = ReadPixelSpans(parentSpriteRenderer->sprite, AlphaThreshold, columns);
    if (!spans) {
        base::LogError(
            "[MidpointTracker] Texture không Read/Write Enabled! Vào Import Settings của texture và bật Read/Write "
            "Enabled.");
        return;
    }
    const Node& shape = parentSpriteRenderer->GetNode();
    const Vec2 pixels(static_cast<float>(columns), static_cast<float>(spans->size()));
    const Vec2 size = shape.Size();
    // 200 columns over a width of 100 give 2 pixels to a unit. With the pivot in the middle, at
    // pixel 100, column 150 lies at (150 - 100) / 2 = 25. A size of zero falls back to 1, which
    // avoids a division by zero.
    _spritePpu = Vec2(size.x > 0 ? pixels.x / size.x : 1, size.y > 0 ? pixels.y / size.y : 1);
    _spritePivot = shape.Pivot() * pixels;
    _rowDataArray.clear();
    // Rows without opaque pixels are stored too, since the lookup uses the row number as the
    // index. HasPixels marks the ones with edges.
    for (size_t row = 0; row < spans->size(); ++row) {
        const PixelSpan& span = (*spans)[row];
        RowData data{.LocalY = (static_cast<float>(row) - _spritePivot.y) / _spritePpu.y};
        if (span.left) {
            data.LocalLeftX = (static_cast<float>(*span.left) - _spritePivot.x) / _spritePpu.x;
            data.LocalRightX = (static_cast<float>(span.right) - _spritePivot.x) / _spritePpu.x;
            data.HasPixels = true;
        }
        _rowDataArray.push_back(data);
    }
    // Must be set before the call below, which returns at once without it.
    _isInitialized = true;
    base::LogInfo("[MidpointTracker] Đã khởi tạo xong. Sprite có {0} dòng.", _rowDataArray.size());
    UpdateObjAPosition();
}

void MidpointTracker::OnUpdate(float) {
    if (_isInitialized && ObjA) UpdateObjAPosition();
}

void MidpointTracker::UpdateObjAPosition() {
    if (!_isInitialized || !ObjA || !parentSpriteRenderer || _rowDataArray.empty()) return;
    const Node& shape = parentSpriteRenderer->GetNode();
    float workingY = ObjA->Position().y;
    if (ClampYToSprite) {
        // A flipped picture can have its first row above its last, and std::clamp needs its bounds
        // in order. The clamped height is also where the object is put, so it cannot leave the
        // picture's rows.
        const float bottom = WorldHeightOf(shape, _rowDataArray.front().LocalY);
        const float top = WorldHeightOf(shape, _rowDataArray.back().LocalY);
        workingY = std::clamp(workingY, std::min(bottom, top), std::max(bottom, top));
    }
    Place(*this, *ObjA, shape, workingY, EnableHorizontalScale, _objAOriginalWorldWidth, _objAOriginalScale, 1);
}

// The outputs are zero when this returns false, so callers must test the result before using them.
bool MidpointTracker::TryGetEdgesAtY(float worldY, const Node& shape, float& left, float& right, float& mid) const {
    left = right = mid = 0;
    if (_rowDataArray.empty()) return false;
    const float localY = shape.WorldToLocal(Vec2(0, worldY)).y;
    // Undoes the mapping of PrecomputeSpriteData: with 2 pixels to a unit and the pivot at 100, a
    // local height of 25 is row 150. The result can fall between two rows.
    const float f = localY * _spritePpu.y + _spritePivot.y;
    float localLeft = 0;
    float localRight = 0;
    float y = 0;
    if (!SpanAtRow(_rowDataArray, f, localY, localLeft, localRight, y)) return false;
    return WorldSpan(shape, localLeft, localRight, y, left, right, mid);
}

// The width is the node's size times its world scale. One of almost nothing becomes 1, so that
// Place can still stretch the object.
void MidpointTrackerImage::OnStart() {
    if (ObjA) {
        _objAOriginalScale = ObjA->Scale();
        const float width = ObjA->Size().x * ObjA->WorldScale().x;
        _objAOriginalWorldWidth = width > kTiny ? width : 1;
    }
    PrecomputeSpriteData();
}

void MidpointTrackerImage::PrecomputeSpriteData() {
    if (!parentImage || !parentImage->sprite) {
        base::LogError("[MidpointTrackerImage] parentImage hoặc Sprite bị null!");
        return;
    }
    int columns = 0;
    const auto spans = ReadPixelSpans(parentImage->sprite, AlphaThreshold, columns);
    if (!spans) {
        base::LogError(
            "[MidpointTrackerImage] Texture không Read/Write Enabled! Vào Import Settings của texture và bật "
            "Read/Write Enabled.");
        return;
    }
    const Node& shape = parentImage->GetNode();
    const Vec2 size = shape.Size();
    const Vec2 pivot = shape.Pivot();
    _yMin = -pivot.y * size.y;
    _rectHeight = size.y;
    const auto rows = static_cast<int>(spans->size());
    // The first row lies on the bottom edge and the last on the top edge, so there is one step
    // fewer than rows. With 51 rows, a height of 100 and a middle pivot, row 25 lies at -50 + 25 /
    // 50 * 100 = 0. The minimum of 1 covers a picture of a single row or column.
    const float dy = static_cast<float>(std::max(rows - 1, 1));
    const float dx = static_cast<float>(std::max(columns - 1, 1));
    _rowDataArray.clear();
    for (int row = 0; row < rows; ++row) {
        const PixelSpan& span = (*spans)[static_cast<size_t>(row)];
        RowData data{.LocalY = _yMin + static_cast<float>(row) / dy * size.y};
        if (span.left) {
            data.LocalLeftX = size.x * static_cast<float>(*span.left) / dx - pivot.x * size.x;
            data.LocalRightX = size.x * static_cast<float>(span.right) / dx - pivot.x * size.x;
            data.HasPixels = true;
        }
        _rowDataArray.push_back(data);
    }
    _isInitialized = true;
    base::LogInfo("[MidpointTrackerImage] Đã khởi tạo xong. Sprite có {0} dòng.", _rowDataArray.size());
    UpdateObjAPosition();
}

void MidpointTrackerImage::OnUpdate(float) {
    if (_isInitialized && ObjA) UpdateObjAPosition();
}

void MidpointTrackerImage::UpdateObjAPosition() {
    if (!_isInitialized || !ObjA || !parentImage || _rowDataArray.empty()) return;
    const Node& shape = parentImage->GetNode();
    float workingY = ObjA->Position().y;
    if (ClampYToSprite) {
        const float bottom = WorldHeightOf(shape, _rowDataArray.front().LocalY);
        const float top = WorldHeightOf(shape, _rowDataArray.back().LocalY);
        workingY = std::clamp(workingY, std::min(bottom, top), std::max(bottom, top));
    }
    // ScaleMultiplier changes only the stretch: 1.1 makes the object a tenth wider than the span,
    // while its position stays at the middle.
    Place(*this, *ObjA, shape, workingY, EnableHorizontalScale, _objAOriginalWorldWidth, _objAOriginalScale,
          ScaleMultiplier);
}

bool MidpointTrackerImage::TryGetEdgesAtY(float worldY, const Node& shape, float& left, float& right,
                                          float& mid) const {
    left = right = mid = 0;
    if (_rowDataArray.empty()) return false;
    const float localY = shape.WorldToLocal(Vec2(0, worldY)).y;
    // The test for an empty array must come first, or the unsigned size would wrap round here.
    const float rows = static_cast<float>(_rowDataArray.size() - 1);
    // The inverse of the row heights stored above: local height 0 in that example gives (0 + 50) /
    // 100 * 50 = 25. A rectangle of almost no height uses row 0.
    const float f = _rectHeight > kTiny ? (localY - _yMin) / _rectHeight * rows : 0;
    float localLeft = 0;
    float localRight = 0;
    float y = 0;
    if (!SpanAtRow(_rowDataArray, f, localY, localLeft, localRight, y)) return false;
    return WorldSpan(shape, localLeft, localRight, y, left, right, mid);
}

}  // namespace Kavri
