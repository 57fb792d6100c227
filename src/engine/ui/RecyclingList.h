#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class RecyclingList;

/// What a RecyclingList asks about its data.
class ListAdapter {
public:
    virtual ~ListAdapter() = default;

    virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    /// Along the list.
    virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    /// Takes a cell with TakeCell, and fills it.
    virtual Component& GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) = 0;
};

/// A scroll view that has cells only for what is in sight, and uses them again. A cell is given its length along the
/// list; across it, one without a size is stretched.
class RecyclingList : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Takes effect at the next ReloadData.
    void SetAdapter(std::shared_ptr<ListAdapter> adapter) { m_NextAdapter = std::move(adapter); }
    /// Asks the adapter everything anew, and goes to a fraction of the way from the first cell to the last.
    void ReloadData(float fraction = 0);

    /// An idle cell of that template, or a new one.
    template <class Cell>
    Cell& TakeCell(const Template& cellTemplate) {
        return *TakeNode(cellTemplate).GetInChildren<Cell>(Search::IncludeInactive);
    }

    int CellCount() const { return static_cast<int>(m_Spans.size()); }
    /// The range in sight; the last is below the first when it is empty.
    int FirstVisibleIndex() const { return m_First; }
    int LastVisibleIndex() const { return m_Last; }
    /// Empty for one that is out of sight.
    Ref<Node> CellAt(int dataIndex) const;

    /// The offset that puts a cell at the start of the view (0), its middle (0.5) or its end (1), as far as the
    /// list's ends allow.
    float OffsetOf(int dataIndex, float place = 0) const;
    void JumpTo(int dataIndex, float place = 0);

    // These take effect at the next ReloadData.
    float spacing = 0;
    float paddingBefore = 0;
    float paddingAfter = 0;

private:
    static constexpr int kIdle = -1;

    struct Span {
        float start;
        float end;
    };

    struct PooledCell {
        Ref<Node> node;
        std::string templateName;
        int dataIndex = kIdle;
    };

    void OnSettled() override { Refresh(); }

    Node& TakeNode(const Template& cellTemplate);
    void Refresh();
    void Measure(float fraction);
    void RecycleOutside(int first, int last);
    void ShowCell(int dataIndex);

    std::shared_ptr<ListAdapter> m_Adapter;
    std::shared_ptr<ListAdapter> m_NextAdapter;
    std::vector<Span> m_Spans;
    std::vector<PooledCell> m_Cells;
    int m_First = 0;
    int m_Last = -1;
    /// Filling a cell may ask for a reload, which then waits its turn.
    std::optional<float> m_ReloadAt;
    bool m_IsRefreshing = false;
    int m_Filling = kIdle;
};

/// An empty list. Give it a size.
Layout Recycling(Axis axis);

}  // namespace engine
