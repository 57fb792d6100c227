#pragma once

#include <utility>

#include "ui/effects/EffectProgressLiveOps.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

/// The journey's strip on the win screen: the bar from the won level to the new one within the stretch towards the
/// next reward, and, when the new level is a reward level, the reward flying to the journey's button.
class JourneyEndGame : public ScreenBehaviour {
public:
    static constexpr const char* ANIM_REWARD = "Journey.ANIM_REWARD";
    /// At full size.
    static constexpr float kBlockHeight = 96;

    Layout Build();

    void Init();
    /// Shows the stretch that leads to the reward at or after `level`, and answers where it starts and ends.
    std::pair<int, int> UpdateUI(int level);

    Ref<kit::Gauge> progressSlider;
    Ref<Text> curLevelTxt;
    Ref<Text> txtReachLevel;
    Ref<Node> btnJourney;
    Ref<Node> notiJourney;
    Ref<Node> tickObj;
    Ref<Node> normalReward;
    Ref<Image> iconNormal;
    Ref<Text> amountReward;
    Ref<Node> bigReward;
    Ref<Image> iconBgReward;
    Ref<Text> nameBgReward;
    bool isGettingReward = true;

private:
    Routine Play(int level);
    void FitBetweenButtonsAndFoot();

    RoutineHandle m_Play;
    Ref<Node> cloneReward;
};

/// The journey's button on the home screen, with a dot while a reward waits.
class JourneyHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();
    void SetNotiVisibility(bool isVisible);
    void OnClickStreakLadder();

    Ref<Button> btnStreakLadder;
    Ref<Text> txtNext;
    Ref<Node> lockObj;
    Ref<Text> levelUnlock;
    Ref<Node> objNoti;

private:
    void OnCreate() override;
};

}  // namespace Kavri
