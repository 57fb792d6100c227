// The stage track across the top of the event's popup: a cell per stage with its reward, which scrolls and fills as
// stages are done.
#pragma once

#include <string>
#include <vector>

#include "engine/particles/Particles.h"
#include "summer_ocean/SummerOceanConfig.h"
#include "ui/screen/ScreenBehaviour.h"

namespace engine {
class ScrollView;
}
namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

class SummerOceanController;

enum class SummerOceanStageStatus { Active, Disable, Normal };

/// One reward of a list: its icon and "x3".
class SummerOceanRewardInfor : public _BaseBehaviour {
public:
    Layout Build();
    void Init(const std::string& rewardIcon, int amount);

    Ref<Image> icon;
    Ref<Text> txtAmount;
};

/// The bubble that lists a stage's rewards, opened by the cell's info button.
class SummerOceanInforChest : public _BaseBehaviour {
public:
    static constexpr float showDuration = 0.18f;
    static constexpr float hideDuration = 0.15f;
    static constexpr float showScaleFrom = 0.85f;
    static constexpr float showScaleTo = 1;

    Layout Build();

    void Init(const std::vector<SummerOceanRewardEntry>& rewards, SummerOceanController& controller);
    void Toggle();
    void Show();
    void Hide();
    void HideImmediate();
    void SetToggleButton(Ref<Button> button) { toggleButtonRect = button; }
    bool IsShowing() const { return GetNode().IsActiveSelf(); }

    std::vector<Ref<SummerOceanRewardInfor>> inforChests;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    Routine Animate(bool isShowing);

    Ref<Button> toggleButtonRect;
    Vec3 defaultScale{1};
    RoutineHandle m_Animation;
};

/// One stage on the track: its number, its reward, and whether it is being dug, done or ahead.
class SummerOceanStage : public _BaseBehaviour {
public:
    static constexpr float stateFadeDuration = 0.25f;
    static constexpr float tickScaleDuration = 0.3f;
    static constexpr Ease stateFadeEase = Ease::OutCubic;
    static constexpr Ease tickScaleEase = Ease::OutBack;
    static constexpr float tickPunchScale = 0.18f;
    static constexpr int tickPunchVibrato = 4;
    static constexpr float tickPunchElasticity = 0.5f;

    Layout Build();

    void Init(SummerOceanController& controller, const std::vector<SummerOceanRewardEntry>& rewards, int stageId,
              SummerOceanStageStatus state, const std::vector<std::string>& sprites, int rewardAmount, bool animate);
    void SetData(int stageId, const std::vector<std::string>& sprites, int rewardAmount);
    void SetState(SummerOceanStageStatus state);
    /// Paused: the caller appends it or plays it.
    Motion SetStateAnimated(SummerOceanStageStatus state);
    void PlayCompletionTickAnimation(Action onComplete);

    SummerOceanStageStatus state = SummerOceanStageStatus::Normal;
    Ref<Node> activeGroup;
    Ref<Node> disableGroup;
    std::vector<Ref<Text>> textTitles;
    Ref<Image> imgIconRewardDeactive;
    Ref<Image> imgIconRewardActive;
    Ref<Button> bntInfor;
    Ref<Text> txtRewardAmount;
    Ref<Node> tickIcon;
    Ref<Particles> fxCompleted;
    Ref<SummerOceanInforChest> inforChest;

private:
    void OnCreate() override;
    Motion m_StateTween;
};

/// The track. Its steps are stage ids; it ends every animation matching the record.
class SummerOceanScrollReward : public _BaseBehaviour {
public:
    static constexpr float kCellWidth = 230;
    static constexpr float kCellGap = 20;
    static constexpr float stepTranslate = kCellWidth + kCellGap;
    static constexpr float duration = 0.4f;
    static constexpr float completeStageToMoveDelay = 0.1f;

    explicit SummerOceanScrollReward(int cellCount) : m_CellCount(cellCount) {}
    Layout Build();

    void Refresh(int step, Ref<SummerOceanController> controller);
    void MoveToStep(int step, Ref<SummerOceanController> controller, Action onComplete);
    /// Scrolls only, to that place on the track.
    void MoveToStep(int step, Ref<SummerOceanController> controller);
    void PlayAnimScrollReward(Action onComplete);
    void PlayCurrentStageCompletionTickAnimation(Action onComplete);
    SummerOceanStageStatus GetStageStatus(int stageId, int currentStep) const;

    std::vector<Ref<SummerOceanStage>> stages;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Ref<kit::Gauge> imgFill;
    /// The filled share per step.
    float stepFill = 0.1f;
    int totalStepMiss = 4;

private:
    void TakeStepMiss();
    void StopScroll();
    Motion ScrollToPosition(int position);
    float OffsetOf(int position) const;
    std::pair<std::vector<std::string>, int> GetStageRewardData(const SummerOceanStageReward& reward) const;

    Ref<SummerOceanController> controller;
    Motion m_Tween;
    int m_CellCount;
};

}  // namespace Kavri
