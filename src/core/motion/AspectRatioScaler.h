#pragma once

#include "engine/scene/Node.h"

namespace Kavri {

using namespace engine;

/// Scales a panel that was designed for one size of parent so that it fits the parent as it now is.
class AspectRatioScaler : public Component {
public:
    enum class AspectMode { None, FitInParent };

    /// A grid's designed cells.
    struct GridOrigin {
        Vec2 cellSize{0};
        Vec2 spacing{0};
    };

    /// Given a grid, it scales the cells of the grid on its node, and not the node.
    explicit AspectRatioScaler(Vec2 parentOriginSize, AspectMode mode = AspectMode::FitInParent,
                               std::optional<GridOrigin> grid = {})
        : m_AspectMode(mode), m_ParentOriginSize(parentOriginSize), m_Grid(grid) {}

    void UpdateRect();
    void SetDirty() { UpdateRect(); }

    void Copy(const AspectRatioScaler& other);
    void ResetParentOriginSize(Vec2 size) { m_ParentOriginSize = size; }
    Vec2 GetParentOriginSize() const { return m_ParentOriginSize; }
    Vec2 GetParentSize() const;
    static float GetScale(Vec2 currentSize, Vec2 originSize);

private:
    void OnEnable() override { m_DelayedSetDirty = true; }
    void OnUpdate(float delta) override;

    AspectMode m_AspectMode;
    Vec2 m_ParentOriginSize;
    std::optional<GridOrigin> m_Grid;
    bool m_DelayedSetDirty = false;
    Vec2 m_LastParentSize{0};
};

}  // namespace Kavri
