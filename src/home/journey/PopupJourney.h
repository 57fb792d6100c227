#pragma once

#include <set>
#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class ScrollView;
}

namespace Kavri {

class ItemJourney;
class PopupJourney_Album;
class Tutorial;
struct JourneyConfig;

/// The whole journey as a track that scrolls, the first reward level at the bottom and the player's marker on it.
/// Opened while rewards are due, it plays the reached reward's arrival and then collects every due reward: gold at
/// once, the rest as the reveal closes, a lone gold reward multiplied by an ad.
///
/// The track can run to hundreds of reward levels, so it keeps a pool of at most POOL_SIZE items, bound to the levels
/// within a margin of the view as it scrolls. Heights are measured from the foot of the track: item i's foot lies
/// itemCumulativeY[i] above the content's foot.
class PopupJourney : public BasePopup {
public:
    static constexpr int POOL_SIZE = 20;

    Layout Build();

    void Show() override;
    void Hide() override;
    /// Runs once, when the popup next hides.
    PopupJourney& AddCallBack(Action action);
    void UpdateStateBtnUse();
    /// Puts a reward level's item in the middle of the view.
    void ScrollToDataIndex(int index, bool animated);
    void ScrollToTop();
    void ScrollToBot();
    /// Opens on the player's reward level; low levels open at the track's start.
    void ScrollToCurrentWinStreak(bool animated);
    /// Puts the view at the authored place `valueS`, 0 being the track's foot and 1 its top.
    void RunScroll();
    void RefreshDataAndItems();
    /// Binds the pool to the reward levels in and about the view.
    void UpdateVisibleItems();
    /// The buttons to the track's ends show only when that end is well out of sight.
    void SwitchQuickScrollButtons();
    /// Keeps an item bound to that reward level, wherever the view goes, until the collection's animation is over.
    void PinAndLoadDataIndex(int index);
    /// The item that shows a reward level's index; null for one the pool has not bound.
    Ref<ItemJourney> ItemOf(int index) const;
    /// Collects every due reward; the popup hides once the reveal has closed.
    void OpenReward();
    /// The content's foot against the view's: 0 with the track's start at the view's foot, down to the view's height
    /// less the content's with its top in view.
    float ContentY() const;

    Ref<engine::ScrollView> scrollRect;
    /// The scroll view's content, which holds the items.
    Ref<Node> itemHolder;
    Ref<Node> viewportRT;
    /// Caps the track above its last reward level.
    Ref<Node> topBar;
    Ref<Button> btnTut;
    Ref<Button> btnScrollToTop;
    Ref<Button> btnScrollToBot;
    Ref<Button> btnAlbum;
    Ref<PopupJourney_Album> album;

    /// Where RunScroll puts the view.
    float valueS = 0;
    /// The gap between two items.
    float itemSpacing = 16;

    /// Taken at the first opening and kept.
    const JourneyConfig* config = nullptr;
    std::vector<int> listLevelHasReward;
    std::vector<RewardByStreak> listRewardByStreak;
    int numTotalStreak = 0;
    std::vector<RewardByStreak> rewardsHasBg;

    std::vector<Ref<ItemJourney>> lstItemStreak;
    std::vector<float> itemCumulativeY;
    std::vector<float> itemHeights;
    float totalContentHeight = 0;
    /// The reward index that each pool item shows; -1 for none.
    std::vector<int> poolToDataIndex;
    std::set<int> pinnedDataIndices;

private:
    void OnCreate() override;
    Routine AnimUp(int cur);
    void OnDoneAnimUp(int cur);
    void SetButtonsInteractable(bool isInteractable);
    void ShowHelp();
    /// The index of the greatest reward level not above the player's; -1 for none.
    int CurrentIndex() const;
    void LoadItem(int pool, int index);
    /// A pool item that shows nothing, made if the pool is below its cap; -1 for none.
    int FreeItem();
    void Reveal(const std::vector<DataReward>& merged, const std::vector<std::optional<RewardByStreak>>& due);
    void GrantRest(const std::vector<DataReward>& merged, const std::vector<std::optional<RewardByStreak>>& due);

    Action hideDone;
    Ref<Tutorial> m_Help;
    /// The most items the pool may use for this track: POOL_SIZE, or fewer for a shorter one.
    int m_PoolCap = 0;
    Motion m_Fade;
    Motion m_TopButtonMotion;
    Motion m_BotButtonMotion;
    bool m_IsTopShown = false;
    bool m_IsBotShown = false;
};

}  // namespace Kavri
