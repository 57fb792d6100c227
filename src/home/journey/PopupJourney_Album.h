#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "ui/kit/Theme.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// One background of the album: locked until its level, the one in use, or one to choose.
class PopupJourney_AlbumItem : public ScreenBehaviour {
public:
    enum class State { Locked, Unlocked, Selected };

    Layout Build();

    void Init(const RewardByStreak& row, Action onSelect);
    void SetState(State state);
    /// Makes an unlocked background the home's.
    void Select();
    State GetState() const { return state; }
    int Id() const { return id; }

    Ref<Button> btnSelect;
    Ref<Node> imgMain;
    Ref<Node> imgMainSelected;
    Ref<Node> objLock;
    Ref<Node> objSelected;
    Ref<Image> imgThumb;
    Ref<Text> txtName;
    /// The name's colour on the plain card, and on the gold one of the background in use.
    Color clrTxtNotSelected = kit::kBrown;
    Color clrTxtSelected = Color::Hex(0x8A3300);

private:
    void OnCreate() override;

    State state = State::Locked;
    RewardByStreak data;
    int id = -1;
    Action onSelect;
};

/// A book of the journey's backgrounds, four to a page, inside the journey popup.
class PopupJourney_Album : public ScreenBehaviour {
public:
    static constexpr int ITEMS_PER_PAGE = 4;

    Layout Build();

    void Init(const std::vector<RewardByStreak>& rows);
    void RefreshItems();
    void Next();
    void Prev();
    int CurPage() const { return curPage; }
    int MaxPage() const { return maxPage; }

    std::vector<Ref<PopupJourney_AlbumItem>> items;
    Ref<Button> btnClose;
    Ref<Node> objBook;
    Ref<Node> imgBg;
    Ref<Button> btnNext;
    Ref<Button> btnPrev;
    Ref<Text> txtPage;

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<RewardByStreak> rewards;
    int curPage = 0;
    int maxPage = -1;
    Motion openTwn;
    /// The book's own size, which it grows back to as it opens.
    float originBookScale = 1;
};

}  // namespace Kavri
