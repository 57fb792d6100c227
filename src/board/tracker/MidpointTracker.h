#pragma once

#include "board/tracker/SpriteEdges.h"
#include "core/Kavri.h"

namespace Kavri {

/// Keeps an object centred between the opaque edges of a picture in the world, at the object's own height, and
/// stretches it to the width there: a liquid's surface that spans a curved glass as it rises and falls.
class MidpointTracker : public Component {
public:
    Ref<Node> ObjA;
    /// The object's own picture, for its width.
    Ref<Image> ObjASpriteRenderer;
    Ref<Image> parentSpriteRenderer;
    /// A pixel is opaque from this alpha, out of 255.
    uint8_t AlphaThreshold = 10;
    bool ClampYToSprite = true;
    bool EnableHorizontalScale = true;

    /// The span at a world height, in world x. False where there is none.
    bool TryGetEdgesAtY(float worldY, const Node& shape, float& left, float& right, float& mid) const;
    bool IsInitialized() const { return _isInitialized; }

private:
    void OnStart() override;
    void OnUpdate(float delta) override;
    void PrecomputeSpriteData();
    void UpdateObjAPosition();

    std::vector<RowData> _rowDataArray;
    Vec2 _spritePivot{0};
    /// Pixels to a local unit, on each axis.
    Vec2 _spritePpu{1};
    bool _isInitialized = false;
    float _objAOriginalWorldWidth = 1;
    Vec3 _objAOriginalScale{1};
};

/// The same for an image of the UI, whose picture fills its rectangle.
class MidpointTrackerImage : public Component {
public:
    Ref<Node> ObjA;
    Ref<Image> parentImage;
    uint8_t AlphaThreshold = 10;
    bool ClampYToSprite = true;
    bool EnableHorizontalScale = true;
    float ScaleMultiplier = 1;

    bool TryGetEdgesAtY(float worldY, const Node& shape, float& left, float& right, float& mid) const;
    bool IsInitialized() const { return _isInitialized; }

private:
    void OnStart() override;
    void OnUpdate(float delta) override;
    void PrecomputeSpriteData();
    void UpdateObjAPosition();

    std::vector<RowData> _rowDataArray;
    float _yMin = 0;
    float _rectHeight = 0;
    bool _isInitialized = false;
    float _objAOriginalWorldWidth = 1;
    Vec3 _objAOriginalScale{1};
};

}  // namespace Kavri
