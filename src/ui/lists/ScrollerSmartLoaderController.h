/*
 * Feeds a recycling list with items fetched in pages, several to a row. StartLoadData asks for
 * page 0, the owner's callback answers through OnLoadDone, and that gives the list a new adapter;
 * as a row is filled, LoadAhead may ask for the next page. Init and InitAction belong before
 * StartLoadData: with no fetch callback, IsLoading would stay true and hold back LoadAhead.
 */
#pragma once

#include <algorithm>

#include "ui/lists/ExtendScrollerDelegate.h"

namespace Kavri {

/// Shows items that arrive page by page in rows of several, and asks for the next page as the end comes near.
template <class CellView, std::equality_comparable Item>
class ScrollerSmartLoaderController : public engine::Object {
public:
    using SetDataDelegate = std::function<void(CellView& cellView, int row, const std::vector<Item>& items)>;

    void Init(engine::RecyclingList& scroller, engine::Template cellTemplate) {
        m_Scroller = scroller;
        m_CellTemplate = std::move(cellTemplate);
        Rewind();
    }

    /// `getDataByPage` answers through OnLoadDone. `haveToWait` runs when a row shows that is not loaded yet.
    void InitAction(std::function<void(int page)> getDataByPage, SetDataDelegate setData, engine::Action haveToWait) {
        onGetDataByPageAction = std::move(getDataByPage);
        SetDataAction = std::move(setData);
        onGetDataHaveToWaitAction = std::move(haveToWait);
    }

    void StartLoadData() {
        Datas.clear();
        GetDataByPage(0);
    }

    void GetDataByPage(int page) {
        // Set before the call, so that a callback which answers at once through OnLoadDone leaves
        // it false.
        IsLoading = true;
        if (onGetDataByPageAction) onGetDataByPageAction(page);
    }

    void OnLoadDone(int pageCurrent, int pageTotal, int totalItem, const std::vector<Item>& newDatas) {
        _index_currentPage = pageCurrent;
        _index_totalPage = pageTotal;
        IsLoading = false;
        for (const Item& item : newDatas) {
            // Items already held are skipped, so a page that arrives twice or overlaps another
            // adds no duplicates.
            if (std::ranges::find(Datas, item) == Datas.end()) Datas.push_back(item);
        }
        // Rows are made for the total and not for what has arrived, so rows beyond the loaded
        // items exist and are filled with none.
        if (m_Scroller) ShowRows(RowsFor(totalItem));
    }

    void ResetData() {
        Rewind();
        IsLoading = false;
        _index_totalPage = 0;
    }

    float cellSize = 260;
    int ItemPerLine = 4;
    /// How many loaded rows before the end the next page is asked for.
    int preloadValue = 2;
    bool IsLoading = false;
    std::vector<Item> Datas;

private:
    // Rounds up: 9 items at 4 to a line give (9 + 3) / 4 = 3 rows. ItemPerLine must be above zero.
    int RowsFor(int items) const { return (items + ItemPerLine - 1) / ItemPerLine; }
    int LoadedItems() const { return static_cast<int>(Datas.size()); }

    void Rewind() {
        if (m_Scroller) m_Scroller->SetOffset(0);
        Datas.clear();
        _index_currentPage = 0;
    }

    void ShowRows(int rows) {
        const auto adapter = std::make_shared<ExtendScrollerDelegate<CellView>>();
        adapter->Init(cellSize, rows, m_CellTemplate, engine::Bound(this, [this](CellView& cellView, int row) {
                          FillRow(cellView, row);
                          LoadAhead(row);
                      }));
        m_Scroller->SetAdapter(adapter);
        m_Scroller->ReloadData();
    }

    void FillRow(CellView& cellView, int row) const {
        // Clamped to the end of the data: with 10 items at 4 to a line, row 2 gets items 8 and 9,
        // and row 3 an empty vector.
        const auto startOf = [this](int line) { return Datas.begin() + std::min(line * ItemPerLine, LoadedItems()); };
        if (SetDataAction) SetDataAction(cellView, row, std::vector<Item>(startOf(row), startOf(row + 1)));
    }

    void LoadAhead(int row) {
        // With 20 items in 5 rows and a preloadValue of 2, row 2 leaves 3 and asks for nothing,
        // while row 3 leaves 2 and may ask for the next page.
        const int rowsLeft = RowsFor(LoadedItems()) - row;
        if (IsLoading || rowsLeft > preloadValue) return;
        if (rowsLeft <= 0 && onGetDataHaveToWaitAction) onGetDataHaveToWaitAction();
        if (_index_currentPage < _index_totalPage) GetDataByPage(_index_currentPage + 1);
    }

    int _index_currentPage = 0;
    int _index_totalPage = 0;
    engine::Ref<engine::RecyclingList> m_Scroller;
    engine::Template m_CellTemplate;
    SetDataDelegate SetDataAction;
    std::function<void(int page)> onGetDataByPageAction;
    engine::Action onGetDataHaveToWaitAction;
};

}  // namespace Kavri
