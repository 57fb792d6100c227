#pragma once

#include "engine/ui/RecyclingList.h"

namespace Kavri {

/// The adapter for a list whose cells are all of one kind and one size.
template <std::derived_from<engine::Component> CellView>
class ExtendScrollerDelegate : public engine::ListAdapter {
public:
    using SetDataDelegate = std::function<void(CellView& cellView, int dataIndex)>;

    void Init(float cellSize, int numberOfCells, engine::Template cellTemplate, SetDataDelegate setData) {
        CellSize = cellSize;
        NumberOfCells = numberOfCells;
        m_CellTemplate = std::move(cellTemplate);
        SetDataEvent = std::move(setData);
    }

    int GetNumberOfCells(engine::RecyclingList& /*scroller*/) override { return NumberOfCells; }
    float GetCellViewSize(engine::RecyclingList& /*scroller*/, int /*dataIndex*/) override { return CellSize; }

    CellView& GetCellView(engine::RecyclingList& scroller, int dataIndex, int /*cellIndex*/) override {
        CellView& cellView = scroller.TakeCell<CellView>(m_CellTemplate);
        SetData(cellView, dataIndex);
        return cellView;
    }

    /// Cells always go into the list's own content.
    CellView& GetCellView(engine::RecyclingList& scroller, int dataIndex, int cellIndex, engine::AnyNode /*parent*/) {
        return GetCellView(scroller, dataIndex, cellIndex);
    }

    void SetData(CellView& cellView, int dataIndex) const {
        if (SetDataEvent) SetDataEvent(cellView, dataIndex);
    }

    float CellSize = 0;
    int NumberOfCells = 0;
    SetDataDelegate SetDataEvent;

private:
    engine::Template m_CellTemplate;
};

}  // namespace Kavri
