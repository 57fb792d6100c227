#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/feature/HomeChain.h"
#include "core/state/GameEnums.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

class BottomBar;
class ButtonPlay;
class GoldResourceUI;
class LifeResourceUI;

/// The home screen: the tab panels and their bar, the play button, the resource bars and the features' icons. It shows
/// at every "GamePlay.GO_HOME", and each show runs one pass of the chain of popups that open by themselves. The
/// features come in through the list of app/Features.cpp; the entries named after one delegate to its steps.
class ScreenMain : public ScreenUI {
public:
    ScreenMain();
    Layout Build();

    void Show() override;

    void UpdateUIAfterLoadRemoteConfig();
    void ShowIAPShop();
    /// Selects the Home tab, then runs what was put off until then.
    void ShowScreenHome();
    void ShowDailyChallenge();
    void ShowPopupDailyReward(const Action& callback);
    void ActiveFxReward(float duration = 1);
    void DisableFX();
    void AnimBtnPlay();
    /// Brings the magic streak's button up to date, with the other icons: the streak that its popup may have begun.
    void InitButtonMagicStreak() { UpdateButtonsState(); }
    void DelayHomeAutoPopupUntilEarlyAccessClosed(Ref<ScreenUI> popup);
    void UpdateStateBtnMountainRace();
    void UpdateStateBtnPiggy();
    void OnChangeBG(int idBG);
    /// Nothing to refresh: kept for the offers, which call it after a grant.
    void UpdateUI() {}
    void UpdateButtonsState();
    void UpdateHomeIcons(bool /*unused*/) { UpdateButtonsState(); }
    void ShowSpecialDeal();
    /// The magic streak's popup, on the first day after a streak ended.
    void ShowMagicStreakInNewDay();
    /// The reward landing on the play button, to be looked at.
    void TestFX() { ActiveFxReward(1); }
    /// Nothing: the starter pack's icon is checked with the others on every show.
    void UpdateBtnStarterPack() {}
    /// The play button, where the event buttons' flights start.
    Node& btnPlayTransform() const;

    // The chain of popups that open by themselves.
    void OnShowMain();
    /// Runs the pass from the mountain race's step on.
    void AfterCheckAskSFA();
    void CheckShowPopup();
    bool TryDelayHomeAutoPopupUntilEarlyAccessClosed();
    void CompleteHomeAutoPopupFlow();
    void TryNotifyHomeAutoPopupFlowDone();
    /// The popups that a pass may open, in the chain's order, for the event buttons to watch.
    std::vector<Ref<ScreenUI>> GetHomeAutoPopupScreens() const;

    // The tab panels.
    void UpdateTabPositions(TabType type);
    void SlideTabsToPosition(TabType type);
    void SaveOriginalTabPositions();
    void HideAllTab();

    Ref<Node> m_Shop;
    Ref<BottomBar> m_BottomBar;
    Ref<ButtonPlay> m_BtnPlay;
    Ref<GoldResourceUI> goldResource;
    Ref<LifeResourceUI> lifeResource;
    Ref<Node> tabParent;
    float tabSlideDuration = 0.3f;
    engine::Ease tabSlideEase = engine::Ease::OutCubic;

    bool isHomeAutoPopupInitialShowDone = false;
    bool isHomeAutoPopupFlowDone = false;
    bool isHomeAutoPopupBlockedByEarlyAccess = false;
    bool hasPendingHomeAutoPopupAfterEarlyAccess = false;
    /// Work put off until the next ShowScreenHome.
    std::vector<Action> onNextTimeShowHome;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGoHome(const EventParam& param);
    void OnChooseTab();
    void OnPlayClick();
    void LaunchLevel();
    void RefreshAvatar();
    void CheckIconStates();
    void PlayRiseEffects();
    void ReleaseCoinBlocker();
    /// Runs the chain's steps from that one on, or that step alone, and then `then`.
    void RunHomeSteps(std::string_view from, bool isOnlyThat = false, Action then = {});
    Routine HomePassRoutine(std::string from, bool isOnlyThat, Action then);
    Routine ResumeAfter(HomeStep step, std::shared_ptr<HomePass> pass, std::string resumesAt);

    // The chain's steps, in their order.
    void AfterCheckMountainRace();
    void AfterCheckPiggybank();
    void AfterCheckEndlessPortal();
    void AfterCheckStarChest();
    void ShowSpecialDealIfNeeded(Action continuation);
    void ShowLuckyWheelPopupIfNeeded();
    void ShowSummerOceanJoinIfNeeded();
    void ShowOpenCardIfNeeded();
    void ShowPopupDailyTask();
    void CheckAutoShowLeaderboardName();
    void ClearEarlyAccessHold();

    Ref<Node> m_Home;
    Ref<Node> m_DailyChallenge;
    Ref<Node> m_Leaderboard;
    Ref<Node> m_CardCollection;
    Ref<Node> m_Team;
    Ref<Button> m_BtnSetting;
    Ref<Button> m_BtnProfile;
    Ref<Image> m_ProfileImage;
    Ref<Node> fxReward;
    Motion tweenerFX;

    std::map<TabType, Ref<Node>> m_DictTab;
    std::vector<Ref<Node>> m_ListTabObj;
    std::map<TabType, Vec3> m_TabOriginalPositions;
    TabType m_CurrentTabType = TabType::Home;
    std::vector<TabType> m_ActiveTabTypes;

    Ref<ScreenUI> earlyAccessPopupBlocker;
    uint64_t earlyAccessPopupHideDoneAction = 0;
    uint64_t m_SceneLoaded = 0;
};

}  // namespace Kavri
