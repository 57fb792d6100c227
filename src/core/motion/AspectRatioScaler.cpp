/*
 * Compares the parent's present size with the designed one and applies the resulting ratio to the
 * node, or to its grid's cells and gaps. Enabling only sets a flag; the next update does the work,
 * and later ones repeat it when the parent's size changes.
 */
#include "core/motion/AspectRatioScaler.h"

#include "engine/ui/FlowLayout.h"

namespace Kavri {

void AspectRatioScaler::UpdateRect() {
    if (!IsRunning()) return;
    m_DelayedSetDirty = false;
    if (m_AspectMode != AspectMode::FitInParent) return;

    m_LastParentSize = GetParentSize();
    const float scale = GetScale(m_LastParentSize, m_ParentOriginSize);
    GetNode().SetScale(m_Grid ? 1 : scale);
    if (m_Grid) {
        const Ref<FlowLayout> layout = GetNode().Get<FlowLayout>();
        Flow grid = layout->GetFlow();
        // Starting from the designed sizes, not the layout's present ones, keeps repeated updates
        // from compounding the scale.
        grid.cell = m_Grid->cellSize * scale;
        grid.spacing = m_Grid->spacing.x * scale;
        grid.rowSpacing = m_Grid->spacing.y * scale;
        layout->SetFlow(grid);
    }
}

void AspectRatioScaler::OnUpdate(float) {
    constexpr float kLeastChange = 1e-5f;
    if (m_DelayedSetDirty || glm::distance(GetParentSize(), m_LastParentSize) >= kLeastChange) UpdateRect();
}

void AspectRatioScaler::Copy(const AspectRatioScaler& other) {
    m_AspectMode = other.m_AspectMode;
    m_ParentOriginSize = other.m_ParentOriginSize;
}

Vec2 AspectRatioScaler::GetParentSize() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->Size() : Vec2(0);
}

float AspectRatioScaler::GetScale(Vec2 currentSize, Vec2 originSize) {
    // The smaller ratio keeps both sides inside: 1080 by 1920 designed, 1080 by 1440 now, gives
    // min(1, 0.75) = 0.75.
    return std::min(currentSize.x / originSize.x, currentSize.y / originSize.y);
}

}  // namespace Kavri
