// Children are anchored at the flow's point of alignment, so their places do not depend on the container's own size,
// which an outer container may yet change.
#include "engine/ui/FlowLayout.h"

namespace engine {
namespace {

/// Lengths are counted rightwards and downwards from a top left corner.
constexpr Vec2 kReadingWay{1, -1};

Vec2 OwnSize(const Node& child) {
    return {IsStretched(child, 0) ? 0 : child.SizeDelta().x, IsStretched(child, 1) ? 0 : child.SizeDelta().y};
}

}  // namespace

void FlowLayout::Arrange() {
    m_ArrangedKind = kind;
    m_ArrangedFlow = flow;
    m_Placed.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (child.IsActiveSelf() && !child.Get<OutOfFlow>()) m_Placed.push_back(&child);
    }
    if (kind == FlowKind::Grid) return ArrangeGrid();
    ArrangeLine(kind == FlowKind::Row ? 0 : 1);
}

void FlowLayout::ArrangeLine(int axis) {
    const int across = 1 - axis;
    Vec2 contents(0);
    for (const Node* child : m_Placed) {
        contents[axis] += OwnSize(*child)[axis] + flow.spacing;
        contents[across] = std::max(contents[across], OwnSize(*child)[across]);
    }
    if (!m_Placed.empty()) contents[axis] -= flow.spacing;

    const Vec2 corner = Enclose(contents);
    const Vec2 gather(flow.align.x, 1 - flow.align.y);
    Vec2 cursor(0);
    for (Node* child : m_Placed) {
        const Vec2 size = OwnSize(*child);
        cursor[across] = (contents[across] - size[across]) * gather[across];
        Place(*child, corner + cursor * kReadingWay);
        cursor[axis] += size[axis] + flow.spacing;
    }
}

void FlowLayout::ArrangeGrid() {
    Vec2 cell = flow.cell;
    if (cell == Vec2(0)) {
        for (const Node* child : m_Placed) cell = glm::max(cell, OwnSize(*child));
    }
    const int count = static_cast<int>(m_Placed.size());
    const int columns = std::max(1, flow.columns > 0 ? std::min(flow.columns, count) : count);
    const int rows = (count + columns - 1) / columns;
    const Vec2 gap(flow.spacing, flow.rowSpacing != 0 ? flow.rowSpacing : flow.spacing);

    const Vec2 corner = Enclose(count > 0 ? Vec2(columns, rows) * (cell + gap) - gap : Vec2(0));
    for (int i = 0; i < count; ++i) {
        Node& child = *m_Placed[static_cast<size_t>(i)];
        if (OwnSize(child) == Vec2(0)) {
            child.SetAnchors(flow.align, flow.align);
            child.SetSizeDelta(cell);
        }
        const Vec2 cursor = Vec2(i % columns, i / columns) * (cell + gap) + (cell - OwnSize(child)) * 0.5f;
        Place(child, corner + cursor * kReadingWay);
    }
}

Vec2 FlowLayout::Enclose(Vec2 contents) {
    const Insets& padding = flow.padding;
    const Vec2 whole = contents + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (flow.fitContent) FitTo(whole);
    return whole * (anchor::kTopLeft - flow.align) + Vec2(padding.left, -padding.top);
}

void FlowLayout::Place(Node& child, Vec2 topLeft) const {
    const Vec2 place = topLeft + OwnSize(child) * (child.Pivot() - anchor::kTopLeft);
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    Vec2 position = child.AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (IsStretched(child, axis)) continue;
        min[axis] = max[axis] = flow.align[axis];
        position[axis] = place[axis];
    }
    if (min != child.AnchorMin() || max != child.AnchorMax()) child.SetAnchors(min, max);
    if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

}  // namespace engine
