/*
 * Lays the adapter's cells out as spans along the content and keeps nodes active only for the
 * spans in view. A reload passes through Refresh to Measure, which asks for every size; any other
 * Refresh only searches the spans by offset. Cells out of range go idle in m_Cells, and ShowCell
 * has the adapter fill the missing ones, which comes back to TakeNode for a node.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

namespace engine {
namespace {

/// Holds a flag up for as long as it exists.
class Raised {
public:
    explicit Raised(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~Raised() { m_Flag = false; }

private:
    bool& m_Flag;
};

/// Gives a node its length along a list, at a distance from the list's start.
void PlaceAlong(Node& node, Axis axis, float start, float length) {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    Vec2 size = node.SizeDelta();
    if (size[across] == 0) {
        min[across] = 0;
        max[across] = 1;
    }
    min[along] = max[along] = anchor::kTopLeft[along];
    size[along] = length;

    Vec2 position = node.AnchoredPosition();
    // The start counts down from the top while y grows upwards: start 100, length 50 and pivot 0.5
    // give -150 + 25 = -125.
    position[along] = (axis == Axis::Vertical ? -start - length : start) + length * node.Pivot()[along];
    node.SetAnchors(min, max);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

}  // namespace

void RecyclingList::ReloadData(float fraction) {
    m_ReloadAt = Clamp01(fraction);
    Refresh();
}

void RecyclingList::Refresh() {
    // A ReloadData from inside GetCellView ends here; its m_ReloadAt then stops the filling below
    // and sends the outer loop round again.
    if (m_IsRefreshing) return;
    const Raised refreshing(m_IsRefreshing);
    do {
        if (m_ReloadAt) Measure(*std::exchange(m_ReloadAt, std::nullopt));
        const float start = Offset();
        // Spans 0-100, 110-210 and 220-320 with offset 100 and a view of 200 give first 1 (ends
        // past 100) and last 2 (starts before 300).
        m_First = static_cast<int>(std::ranges::upper_bound(m_Spans, start, {}, &Span::end) - m_Spans.begin());
        m_Last = static_cast<int>(std::ranges::lower_bound(m_Spans, start + ViewLength(), {}, &Span::start) -
                                  m_Spans.begin()) -
                 1;
        RecycleOutside(m_First, m_Last);
        for (int i = m_First; i <= m_Last && !m_ReloadAt && IsAlive(); ++i) {
            if (!CellAt(i)) ShowCell(i);
        }
    } while (m_ReloadAt && IsAlive());
}

void RecyclingList::Measure(float fraction) {
    RecycleOutside(0, -1);
    m_Adapter = m_NextAdapter;
    m_Spans.clear();
    const int count = m_Adapter ? m_Adapter->GetNumberOfCells(*this) : 0;
    float end = paddingBefore;
    for (int i = 0; i < count; ++i) {
        const float start = i > 0 ? end + spacing : end;
        end = start + m_Adapter->GetCellViewSize(*this, i);
        m_Spans.push_back({start, end});
    }
    // Keeps the present offset while the length changes, so that SetOffset shifts a running drag's
    // base by the true distance. MaxOffset needs the new length first.
    PlaceAlong(Content(), GetAxis(), -Offset(), end + paddingAfter);
    SetOffset(fraction * MaxOffset());
}

void RecyclingList::RecycleOutside(int first, int last) {
    std::erase_if(m_Cells, [](const PooledCell& cell) { return !cell.node; });
    for (PooledCell& cell : m_Cells) {
        // Cells still in range keep their node and contents; the empty range 0 to -1 idles them
        // all.
        if (cell.dataIndex == kIdle || (cell.dataIndex >= first && cell.dataIndex <= last)) continue;
        cell.dataIndex = kIdle;
        cell.node->SetActive(false);
    }
}

void RecyclingList::ShowCell(int dataIndex) {
    // TakeCell is given no index, so TakeNode reads it from here.
    m_Filling = dataIndex;
    m_Adapter->GetCellView(*this, dataIndex, dataIndex);
}

Node& RecyclingList::TakeNode(const Template& cellTemplate) {
    auto cell = std::ranges::find_if(m_Cells, [&](const PooledCell& candidate) {
        // Templates that share a name share their idle cells.
        return candidate.dataIndex == kIdle && candidate.templateName == cellTemplate.name;
    });
    if (cell == m_Cells.end()) cell = m_Cells.insert(cell, {cellTemplate.Instantiate(Content()), cellTemplate.name});

    cell->dataIndex = m_Filling;
    Node& node = *cell->node;
    const Span span = m_Spans.at(static_cast<size_t>(m_Filling));
    PlaceAlong(node, GetAxis(), span.start, span.end - span.start);
    node.SetActive(true);
    return node;
}

Ref<Node> RecyclingList::CellAt(int dataIndex) const {
    const auto cell = std::ranges::find(m_Cells, dataIndex, &PooledCell::dataIndex);
    return dataIndex != kIdle && cell != m_Cells.end() ? cell->node : nullptr;
}

float RecyclingList::OffsetOf(int dataIndex, float place) const {
    if (m_Spans.empty()) return 0;
    // A span of 400 to 500 in a view of 300 gives 400 for place 0, 300 for 0.5 and 200 for 1,
    // before the clamp.
    const Span span = m_Spans[static_cast<size_t>(std::clamp(dataIndex, 0, CellCount() - 1))];
    return std::clamp(Lerp(span.start, span.end - ViewLength(), place), 0.0f, MaxOffset());
}

void RecyclingList::JumpTo(int dataIndex, float place) {
    SetOffset(OffsetOf(dataIndex, place));
    Refresh();
}

Layout Recycling(Axis axis) {
    Layout window = ScrollWindow(axis, axis == Axis::Vertical ? Layout().StretchX() : Layout().StretchY());
    return window.With<RecyclingList>(axis, window.Top().Child(0));
}

}  // namespace engine
