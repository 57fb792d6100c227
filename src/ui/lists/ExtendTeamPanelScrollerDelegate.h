#pragma once

#include <any>

#include "ui/lists/ExtendScrollerDelegate.h"

namespace Kavri {

/// An ExtendScrollerDelegate that also keeps a piece of its user's data.
template <class CellView>
class ExtendTeamPanelScrollerDelegate : public ExtendScrollerDelegate<CellView> {
public:
    using Base = ExtendScrollerDelegate<CellView>;

    void Init(float cellSize, int numberOfCells, engine::Template cellTemplate, std::any cellViewData,
              typename Base::SetDataDelegate setData) {
        Base::Init(cellSize, numberOfCells, std::move(cellTemplate), std::move(setData));
        CellViewData = std::move(cellViewData);
    }

    std::any CellViewData;
};

}  // namespace Kavri
