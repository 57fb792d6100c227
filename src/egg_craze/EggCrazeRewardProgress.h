#pragma once

#include <vector>

#include "egg_craze/EggCrazeConfig.h"
#include "engine/motion/Routine.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class ScrollView;
}

namespace Kavri {

/// One milestone's row on the reward track: locked, current, or ticked off.
class ItemRewardProgress : public ScreenBehaviour {
public:
    Layout Build();
    void Setup(const EggCrazeMilestoneData* milestone, bool isCurrentMilestone, bool isCompletedMilestone,
               const std::string& rewardIcon);
    static void SetState(const Ref<Node>& target, bool active);

    Ref<Node> lockGroup;
    Ref<Node> canInteractGroup;
    Ref<Node> disInteractGroup;
    std::vector<Ref<Text>> txtProgresss;
    Ref<Text> txtRewardAmount;
    Ref<Text> txtGoldRewardAmount;
    Ref<Image> imgRewardIcon;
    Ref<Node> tick;
};

/// Every milestone's reward, as a track that scrolls to the current one.
class UIEggCrazeRewardProgress : public BasePopup {
public:
    static constexpr int kRows = 15;

    Layout Build();
    void RefreshUi();
    void Hide() override;
    void SetAllItemsActive(bool active);
    void ReverseList();
    void AutoScrollToCurrentMilestone(int index, int count);
    /// The reward's icon, or none.
    std::string GetRewardSprite(const Reward& reward) const;

    std::vector<Ref<ItemRewardProgress>> itemRewardProgresses;
    Ref<Node> content;
    Ref<ScrollView> scrollRect;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine CoAutoScrollToItem(int index);

    RoutineHandle autoScrollRoutine;
};

}  // namespace Kavri
