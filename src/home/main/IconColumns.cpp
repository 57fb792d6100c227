/*
 * Stacks the active children in columns from one top corner, moving inwards when a column is full.
 * Arrange measures the children and tries a single column with tighter gaps, then falls back to
 * several at full spacing; PlaceColumn positions each run of icons.
 */
#include "home/main/IconColumns.h"

#include <algorithm>

#include "engine/ui/FlowLayout.h"

namespace Kavri {

void IconColumns::Arrange() {
    m_Placed.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        engine::Node& child = GetNode().Child(i);
        if (child.IsActiveSelf() && !child.Get<engine::OutOfFlow>()) m_Placed.push_back(&child);
    }
    const float height = GetNode().Size().y;
    float whole = 0;
    float widest = 0;
    for (const engine::Node* child : m_Placed) {
        whole += child->SizeDelta().y;
        widest = std::max(widest, child->SizeDelta().x);
    }
    if (m_Placed.size() > 1) {
        const float gaps = static_cast<float>(m_Placed.size() - 1);
        const float closed = std::min(m_Spacing, (height - whole) / gaps);
        // One column is kept while its gaps are at least a quarter of the normal spacing. Four
        // icons of 100 with spacing 20 fit a height of 445 with gaps of 15; at 412 the gaps would
        // be 4, so they split into three and one.
        if (closed >= m_Spacing / 4) return PlaceColumn(0, m_Placed.size(), 0, widest, closed);
    }
    float inwards = 0;
    size_t first = 0;
    float length = 0;
    float width = 0;
    for (size_t i = 0; i < m_Placed.size(); ++i) {
        const base::Vec2 size = m_Placed[i]->SizeDelta();
        const float through = (i == first ? 0 : length + m_Spacing) + size.y;
        // A column takes at least one icon, however short it is.
        if (i > first && through > height) {
            PlaceColumn(first, i, inwards, width, m_Spacing);
            inwards += width + m_Spacing;
            first = i;
            length = size.y;
            width = size.x;
            continue;
        }
        length = through;
        width = std::max(width, size.x);
    }
    PlaceColumn(first, m_Placed.size(), inwards, width, m_Spacing);
}

void IconColumns::PlaceColumn(size_t first, size_t end, float inwards, float width, float spacing) {
    const base::Vec2 corner(m_Side, 1);
    const float direction = m_Side < 0.5f ? 1.0f : -1.0f;
    float down = 0;
    for (size_t i = first; i < end; ++i) {
        engine::Node& child = *m_Placed[i];
        const base::Vec2 size = child.SizeDelta();
        // The child's top left corner, from the side's top corner, with the icons of a column centred across it.
        const float left = direction > 0 ? inwards + (width - size.x) / 2 : -inwards - width + (width - size.x) / 2;
        const base::Vec2 topLeft(left, -down);
        // Moves from the top left corner to the pivot, with y pointing up. On the left side, a 100
        // by 100 icon centred in a first column 120 wide has its corner at (10, 0), and a middle
        // pivot puts it at (60, -50).
        const base::Vec2 place = topLeft + size * (child.Pivot() - base::Vec2(0, 1));
        if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
        // Written only when different, so arranging an unchanged column again sets nothing.
        if (child.AnchoredPosition() != place) child.SetAnchoredPosition(place);
        down += size.y + spacing;
    }
}

}  // namespace Kavri
