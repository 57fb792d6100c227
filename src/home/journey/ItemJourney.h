#pragma once

#include <optional>

#include "core/state/Reward.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class ProgressStreak;
class SkeletonAnimOT;
struct JourneyConfig;

/// One reward level of the journey's track: its rewards or its background, the stretch of track up to the next reward
/// level, and the player's marker while the player is on that stretch.
class ItemJourney : public ScreenBehaviour {
public:
    static constexpr float kHeight = 280;
    static constexpr float kBackgroundHeight = 600;
    enum class State { NotFinish, Finished };
    enum class StateBtnUse { Used, NotInUse };

    Layout Build();

    void Init(const JourneyConfig& config, int levelStreak, int amoutStreak, int idBigReward);
    void UpdateData(bool finished);
    void UpdateChest();
    void UpdateReward();
    /// Fills the stretch to the player's level, over the configuration's step time when `animated`.
    void UpdateProgress(bool animated, Action done = {});
    void UpdateStateBtnUse();
    void SetupBeforeAnimUnlockBG();
    /// The lock fades and plays its clip; it ends once the clip has.
    Routine OnAnimUnLockBG();
    void ActiveVfxBG();
    void OpenChest();
    /// The reached reward's swell as it is collected.
    Routine Pop();

    int levelStreak = 0;
    int amoutStreak = 0;
    int idBigReward = -1;
    State state = State::NotFinish;
    StateBtnUse stateBtnUse = StateBtnUse::NotInUse;
    std::optional<RewardByStreak> dataReward;
    /// What the use button does besides choosing the background: the popup refreshes its other items.
    Action onUse;

    Ref<ProgressStreak> itemProgress;
    /// The level's disc on the track, at the item's foot.
    Ref<Node> objNode;
    Ref<Node> vfxBG;
    Ref<Node> imgBG;
    Ref<Node> imgBGFinished;
    Ref<Text> txtStreak;
    Ref<Node> objFinished;
    Ref<Node> objReward;
    Ref<Node> currentObj;
    Ref<Text> txtCurrent;
    Ref<Node> iconDone;
    Ref<Node> objGold, objLives, objUndo, objShuffle, objAddTube, objCard;
    Ref<Text> txtGold, txtLive, txtUndo, txtShuffle, txtAddTube, txtCard;
    Ref<Node> bigReward;
    Ref<Image> iconBG;
    Ref<Button> btnUse;
    Ref<Node> objUsed;
    Ref<Text> txtNameBigReward;
    Ref<Text> txtlevelBigReward;
    Ref<Node> objLock;
    Ref<SkeletonAnimOT> animLock;
    Ref<Node> vfxUnlock;

private:
    void OnCreate() override;

    void PlaceMarker(float progress);

    const JourneyConfig* m_Config = nullptr;
    float m_NodeY = 0;
    float m_Height = kHeight;
    Motion m_Marker;
};

}  // namespace Kavri
