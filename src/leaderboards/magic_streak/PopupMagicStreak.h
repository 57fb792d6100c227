#pragma once

#include <array>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "leaderboards/tier_board/BoardRanking.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/kit/TimeCooldown.h"
#include "ui/lists/ExtendScrollerDelegate.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class Tutorial;

/// The time left in the streak, then "Finished".
class TimeMagicStreak : public TimeCooldown {
public:
    void LoadTimeRemaining() override;

protected:
    void EventEndTime() override;
};

/// The multiplier: a bar of the steps and "x" with what the last win paid.
class CoefficientsBar : public _BaseBehaviour {
public:
    Layout Build();

    /// At once, from the player's step.
    CoefficientsBar& InitValue();
    CoefficientsBar& ActiveFillRec(bool isActive);
    /// A point along the bar, and the multiplier nearest to it.
    void SetupWithValue(float value);
    /// A second after the call, the bar runs to the player's step; without `isHaveAnim`, at once.
    void SetupValue(bool isHaveAnim);
    /// The bar's flourish, at `timeScale` times its speed; only while the bar shows.
    void PlayAnim(float timeScale);
    static double GetValue(int coefficients);

    Ref<Image> barCoefficients;
    Ref<Text> txtCoefficients;
    Ref<Node> sparkle;

private:
    void OnDestroy() override;
    void Show(float value);

    float m_Value = 0;
    Motion m_Run;
};

/// The magic streak at a level's end: the time left and the multiplier, which moves from the step the level began on
/// to the step that its result leaves.
class MagicStreakEndGame : public _BaseBehaviour {
public:
    Layout Build();

    /// Shows the bar at `fromStep`, then, `timeDelayAnim` seconds later, runs it to the player's step. The result is
    /// booked before this is called, so that leaving early loses nothing.
    void ActiveMagicStreak(int fromStep, float timeDelayAnim);
    /// The bar at the player's step, at once.
    void InitDataCoefficients();

    Ref<TimeMagicStreak> timeMagicStreak;
    Ref<CoefficientsBar> coefficientsBar;

private:
    Motion m_Run;
};

/// A row of the magic streak's board.
class LineMagicStreak : public ScreenBehaviour {
public:
    Layout Build();

    void LoadData(const FakeLeaderboard::BoardRow& data, bool checkNull);

    FakeLeaderboard::BoardRow Data;
    Ref<Node> m_imgMyUser;
    Ref<Image> m_imgCupRank;
    Ref<Text> m_txtPosition;
    Ref<Image> m_imgAvatar;
    Ref<Text> m_txtName;
    Ref<Text> m_txtScore;
    Ref<Node> groupCoinReward;
    Ref<Text> txtCoinReward;
};

/// The magic streak: its board around the player, the time left and the multiplier while it runs; once it is over,
/// the place reached and the button that pays it and starts the next streak.
class PopupMagicStreak : public BasePopup {
public:
    /// A row of the list, with the gap under it.
    static constexpr float cellSize = 98;

    Layout Build();

    void Show() override;
    void Hide() override;
    PopupMagicStreak& AddCallBack(Action callbackDone);
    void Init();
    /// Builds the board again.
    void LoadData() { Init(); }
    void TestLoad() { Init(); }
    void ShowTutorial();
    /// The list at the player's row, with two rows above it.
    void ScrollToPlayerPosition();
    /// The list shows the window best first: its row `dataIndex` is the window's entry from the end.
    void OnSetDataEvent(LineMagicStreak& cell, int dataIndex);
    const FakeLeaderboard::Rows& Datas() const { return m_datas; }

    std::array<Ref<LineMagicStreak>, 3> m_cellTop3;
    Ref<engine::RecyclingList> listView;
    Ref<LineMagicStreak> m_cellMy;
    Ref<Text> txt_myRank;
    Ref<Text> txt_CoinReward;
    Ref<Text> txtFinishPlace;
    Ref<TimeMagicStreak> timeCooldown;
    Ref<Button> btnContinue;
    Ref<Node> groupFinish;
    Ref<Node> groupRanking;
    Ref<Button> btnInfo;
    Ref<CoefficientsBar> coefficientsBar;

private:
    void OnCreate() override;
    void OnContinue();
    /// What shows: the running streak's board, or the place that the streak over reached.
    void LoadView();

    Ref<Tutorial> tutorialMagicStreak;
    Action hideDone;
    /// The window of rows around the player, lowest place first.
    FakeLeaderboard::Rows m_datas;
    std::shared_ptr<ExtendScrollerDelegate<LineMagicStreak>> m_Adapter;
};

/// The magic streak's button at home: its time and the streak's trophies.
class MagicStreakHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    /// Starts the first streak once its level is reached.
    void CheckState();

    Ref<Button> btnMagicStreak;
    Ref<TimeMagicStreak> timeLabel;
    Ref<Text> txtTrophies;
    Ref<Text> timeLabelText;

private:
    void OnCreate() override;
};

}  // namespace Kavri
