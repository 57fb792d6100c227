#pragma once

#include "ui/lists/ScrollerSmartLoaderController.h"

namespace Kavri {

/// The paged list with the lower rows of a team panel.
template <class CellView, class Item>
class ScrollerTeamPanelController : public ScrollerSmartLoaderController<CellView, Item> {
public:
    ScrollerTeamPanelController() { this->cellSize = 220; }
};

}  // namespace Kavri
