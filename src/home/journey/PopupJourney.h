#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class RecyclingList;
}

namespace Kavri {

class ItemJourney;
class PopupJourney_Album;
class Tutorial;
struct JourneyConfig;

/// The whole journey as a track that scrolls, the first reward level at the bottom and the player's marker on it.
/// Opened while rewards are due, it plays the reached reward's arrival and then collects every due reward: gold at
/// once, the rest as the reveal closes, a lone gold reward multiplied by an ad.
class PopupJourney : public BasePopup {
public:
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
    void RefreshDataAndItems();
    /// The item that shows a reward level's index, if it is in view.
    Ref<ItemJourney> ItemOf(int index) const;
    /// Collects every due reward; the popup hides once the reveal has closed.
    void OpenReward();

    Ref<engine::RecyclingList> scrollRect;
    Ref<Button> btnTut;
    Ref<Button> btnScrollToTop;
    Ref<Button> btnScrollToBot;
    Ref<Button> btnAlbum;
    Ref<PopupJourney_Album> album;

    /// Taken at the first opening and kept.
    const JourneyConfig* config = nullptr;
    std::vector<int> listLevelHasReward;
    std::vector<RewardByStreak> listRewardByStreak;
    std::vector<RewardByStreak> rewardsHasBg;

private:
    void OnCreate() override;
    Routine AnimUp(int cur);
    void SetButtonsInteractable(bool isInteractable);
    void ShowHelp();
    /// The list runs from the last reward level at its top to the first at its bottom.
    int CellOf(int index) const;
    /// The index of the greatest reward level not above the player's; -1 for none.
    int CurrentIndex() const;
    void Reveal(const std::vector<DataReward>& merged, const std::vector<std::optional<RewardByStreak>>& due);
    void GrantRest(const std::vector<DataReward>& merged, const std::vector<std::optional<RewardByStreak>>& due);

    Action hideDone;
    Ref<Tutorial> m_Help;
};

}  // namespace Kavri
