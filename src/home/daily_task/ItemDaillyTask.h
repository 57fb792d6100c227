#pragma once

#include "home/daily_task/DailyTaskConfig.h"
#include "ui/screen/ScreenBehaviour.h"

namespace engine {
class Particles;
}
namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

/// One task's row, in the daily popup and in the weekly missions': what it asks, how far it is, and what claiming it
/// gives. It is in progress, claimable or done, by its saved record.
class ItemDaillyTask : public ScreenBehaviour {
public:
    static constexpr float kFillSeconds = 0.5f;

    Layout Build();

    /// Binds the row to the daily list's task at `index`.
    void SetDataTask(const InfoTask& info, int index);
    /// Binds it to the weekly day's task at `index`; its fill waits `delay` seconds.
    void SetDataTaskV1(const InfoTask& info, int index, int day, float delay);
    void ApplyStateByProgress(bool claimed, int current, int max, bool forceDoing, bool playFx);
    void AnimateProgressFill(int from, int to, int max, bool claimed, float delay);
    void SetActiveRewardTxt(bool isClaimable);
    bool IsAnimatingTask() const { return m_Animation.IsActive() || isRewardFxPlaying; }
    /// The points flying from the row to the bar again, to be looked at.
    void TestVfxPoint() { PlayClaimPointProgressFx(pointReward); }

    // Views
    Ref<Image> taskIcons;
    Ref<Image> iconItem;
    /// The same icon on the claim button.
    Ref<Image> iconClaim;
    Ref<Text> txtRewardClaimCount;
    Ref<Text> txtRewardDoingCount;
    Ref<Text> txtTileTasks;
    Ref<kit::Gauge> progressTask;
    Ref<Text> txtPointProgress;
    Ref<Node> objPoint;
    Ref<Button> btnClaim;
    Ref<Node> claimGroup;
    Ref<Node> doingGroup;
    Ref<Node> doneGroup;
    Ref<Node> tickGO;
    /// The points that a reward other than gold flies through on its way out of the row.
    std::vector<Ref<Node>> animPos;
    Ref<Particles> fxClaimReward;
    Ref<Particles> fxChangeToClaimState;

    // State
    int indexTask = 0;
    int countReward = 0;
    BonusDataReward rewardType = BonusDataReward::Gold;
    int pointReward = 0;
    int cardReward = 0;
    int taskId = 0;
    bool isV1Mode = false;
    /// The weekly day whose list holds the record.
    int v1Day = 0;
    bool isRewardFxPlaying = false;

    /// What the popup does once a claim is booked, and once its reward has flown.
    Action onClaimed;
    Action onRewardFlown;
    /// Where the weekly points land, and the label that counts them.
    Ref<Node> pointTarget;
    Ref<Text> pointLabel;
    /// What a reward other than gold flies under, and where it lands when no bar of its resource shows.
    Ref<Node> fxParent;
    Ref<Node> endAnimPos;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct SaveTaskData* Record() const;
    void Bind(const InfoTask& info, int index);
    void ShowProgress(int value, int max);
    void Claim();
    void PlayTick();
    /// The task's cards, for the collection; false when no feature keeps cards, so that `then` was not taken.
    bool GrantCardReward(const Action& then);
    void PlayClaimRewardFx(BonusDataReward type, int amount);
    void PlayClaimPointProgressFx(int points);
    /// A copy of the reward's icon flies from it to its resource's bar, or the popup's landing, and shrinks away.
    void PlayNonGoldClaimRewardFx(ResourceType resource);
    void CompleteRewardFx();

    Motion m_Animation;
    Motion m_Fly;
    Ref<Node> m_FlyCopy;
};

}  // namespace Kavri
