#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace engine {

/// A ribbon through the places where its node has been. Lengths are in world units.
class Trail : public Graphic {
public:
    void AddPoint(Vec2 world);
    void Clear();
    void Draw(DrawList& list) const override;

    Sprite sprite;
    /// At the head and at the tail.
    Color startColor;
    Color endColor = kWhite.WithAlpha(0);
    float startWidth = 0.1f;
    float endWidth = 0;
    float fadeSeconds = 0.3f;
    float minPointDistance = 0.05f;
    /// Whether it adds points by itself as the node moves.
    bool emitting = true;

private:
    struct Point {
        Vec2 world;
        float age;
    };

    void OnLateUpdate(float delta) override;
    void OnDisable() override { Clear(); }

    /// From the tail to the head.
    std::vector<Point> m_Points;
};

}  // namespace engine
