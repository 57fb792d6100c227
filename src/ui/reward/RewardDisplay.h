#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// A tooltip over a chest or a milestone that lists what it holds. Every part is optional.
class RewardDisplay : public _BaseBehaviour {
public:
    Layout Build();

    void SetActive(bool isActive) override;
    /// Shown, it hides again by itself two seconds later.
    void ToggleActive();
    /// Later rewards of one type write over earlier ones.
    void UpdateDisplay(const std::vector<Reward>* listReward, bool isDone);
    /// Where a flight of collected cards should start.
    Node& GetCollectionFxStartTransform();

    Ref<Node> iconChest;
    Ref<Node> rootObj;
    Ref<Node> iconDone;
    Ref<Node> objGoldReward;
    Ref<Text> txtGoldAmount;
    Ref<Node> objShuffleReward;
    Ref<Text> txtShuffleAmount;
    Ref<Node> objUndoReward;
    Ref<Text> txtUndoAmount;
    Ref<Node> objAddTubeReward;
    Ref<Text> txtAddTubeAmount;
    Ref<Node> objCardReward;
    Ref<Text> txtCardAmount;

private:
    void OnEnable() override;
    void OnDestroy() override;

    Motion m_AutoHide;
};

}  // namespace Kavri
