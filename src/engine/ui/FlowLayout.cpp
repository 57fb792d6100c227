// Children are anchored at the flow's point of alignment, so their places do not depend on the container's own size,
// which an outer container may yet change.
#include "engine/ui/FlowLayout.h"

#include <utility>

namespace engine {
namespace {

/// Lengths are counted rightwards and downwards from a top left corner.
constexpr Vec2 kReadingWay{1, -1};

// A stretched axis counts as 0, because its size delta is relative to the parent and says nothing
// about a length of its own.
Vec2 OwnSize(const Node& child) {
    return {IsStretched(child, 0) ? 0 : child.SizeDelta().x, IsStretched(child, 1) ? 0 : child.SizeDelta().y};
}

}  // namespace

void FlowLayout::SetKind(FlowKind kind) {
    if (std::exchange(m_Kind, kind) != kind) Rearrange();
}

void FlowLayout::SetFlow(const Flow& flow) {
    if (std::exchange(m_Flow, flow) != flow) Rearrange();
}

void FlowLayout::Arrange() {
    // The list holds raw pointers, so it is filled anew on each pass and not relied on between
    // passes.
    m_Placed.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (child.IsActiveSelf() && !child.Get<OutOfFlow>()) m_Placed.push_back(&child);
    }
    if (m_Kind == FlowKind::Grid) return ArrangeGrid();
    ArrangeLine(m_Kind == FlowKind::Row ? 0 : 1);
}

void FlowLayout::ArrangeLine(int axis) {
    const int across = 1 - axis;
    Vec2 contents(0);
    for (const Node* child : m_Placed) {
        contents[axis] += OwnSize(*child)[axis] + m_Flow.spacing;
        contents[across] = std::max(contents[across], OwnSize(*child)[across]);
    }
    // The loop adds a gap after each child, the last included. Lengths 100 and 50 with a spacing
    // of 10 make 170, less 10 is 160.
    if (!m_Placed.empty()) contents[axis] -= m_Flow.spacing;

    const Vec2 corner = Enclose(contents);
    // Alignment counts upwards and the cursor downwards, so y is turned round: aligned to the top,
    // 1 becomes 0 and nothing is left above.
    const Vec2 gather(m_Flow.align.x, 1 - m_Flow.align.y);
    Vec2 cursor(0);
    for (Node* child : m_Placed) {
        const Vec2 size = OwnSize(*child);
        cursor[across] = (contents[across] - size[across]) * gather[across];
        Place(*child, corner + cursor * kReadingWay);
        cursor[axis] += size[axis] + m_Flow.spacing;
    }
}

void FlowLayout::ArrangeGrid() {
    Vec2 cell = m_Flow.cell;
    // The largest child counts only if both lengths are 0; a cell with one length given is used as
    // it stands.
    if (cell == Vec2(0)) {
        for (const Node* child : m_Placed) cell = glm::max(cell, OwnSize(*child));
    }
    const int count = static_cast<int>(m_Placed.size());
    // Without a number of columns everything goes into one row. The lower bound of 1 keeps an
    // empty grid from dividing by zero below.
    const int columns = std::max(1, m_Flow.columns > 0 ? std::min(m_Flow.columns, count) : count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 gap(m_Flow.spacing, m_Flow.rowSpacing != 0 ? m_Flow.rowSpacing : m_Flow.spacing);

    const Vec2 corner = Enclose(count > 0 ? Vec2(columns, rows) * (cell + gap) - gap : Vec2(0));
    for (int i = 0; i < count; ++i) {
        Node& child = *m_Placed[static_cast<size_t>(i)];
        // A child without any length of its own takes the cell's. Its anchors are brought together
        // first, since only then is the size delta its actual size. On later passes it counts as a
        // child of that size.
        if (OwnSize(child) == Vec2(0)) {
            child.SetAnchors(m_Flow.align, m_Flow.align);
            child.SetSizeDelta(cell);
        }
        const Vec2 cursor = Vec2(i % columns, i / columns) * (cell + gap) + (cell - OwnSize(child)) * 0.5f;
        Place(child, corner + cursor * kReadingWay);
    }
}

Vec2 FlowLayout::Enclose(Vec2 contents) {
    const Insets& padding = m_Flow.padding;
    const Vec2 whole = contents + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (m_Flow.fitContent) FitTo(whole);
    // Measured from the point of alignment: contents of 200 by 100, centred and without padding,
    // have their corner at (-100, 50).
    return whole * (anchor::kTopLeft - m_Flow.align) + Vec2(padding.left, -padding.top);
}

void FlowLayout::Place(Node& child, Vec2 topLeft) const {
    // Moves from the child's corner to its pivot: for a centred pivot and a size of 40 by 20, that
    // is 20 to the right and 10 down.
    const Vec2 place = topLeft + OwnSize(child) * (child.Pivot() - anchor::kTopLeft);
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    Vec2 position = child.AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (IsStretched(child, axis)) continue;
        min[axis] = max[axis] = m_Flow.align[axis];
        position[axis] = place[axis];
    }
    if (min != child.AnchorMin() || max != child.AnchorMax()) child.SetAnchors(min, max);
    if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

}  // namespace engine
