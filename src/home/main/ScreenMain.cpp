/*
 * Carries the home screen from its creation to the launch of a level. OnCreate maps the tabs to
 * their panels and hooks up events and buttons, and OnStart then picks the first tab. A GO_MAIN
 * event leads to Show, which refreshes background and icons and starts the chain of popups through
 * OnShowMain, at once or after the play button's next-level animation. Icons and backgrounds are
 * left to the features, asked in list order. A tap on play ends in LaunchLevel, directly or
 * through the callback given to the popup for lives.
 */
#include "home/main/ScreenMain.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/main/ButtonPlay.h"
#include "home/tabs/BottomBar.h"
#include "play/game/GameController.h"
#include "play/screens/PopupMoreLive.h"
#include "ui/effects/GroupFx.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/popups/PopupProfile.h"
#include "ui/popups/PopupSetting.h"
#include "ui/resources/ResourceShops.h"
#include "ui/resources/ResourceUI.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

constexpr float kPlayCoverSeconds = 0.5f;
constexpr float kPlayShrinkSeconds = 0.15f;
constexpr float kFxRewardSeconds = 1;
constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

ScreenMain::ScreenMain() {
    // The gold bar opens the shop only at home: in a level there is no home screen.
    ResourceShops::Set(ResourceType::Gold, [] {
        if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->ShowIAPShop();
    });
}

void ScreenMain::OnCreate() {
    ScreenUI::OnCreate();
    GameController::ResetLevelModel();
    m_BtnPlay->CacheDifficulty();
    m_DictTab = {{TabType::Home, m_Home},
                 {TabType::Shop, m_Shop},
                 {TabType::Daily, m_DailyChallenge},
                 {TabType::Leaderboard, m_Leaderboard},
                 {TabType::Collection, m_CardCollection},
                 {TabType::Teams, m_Team}};
    // Needs the map above: the first call builds the list of panels from it, and later calls reuse
    // that list.
    HideAllTab();
    m_BtnPlay->UpdateState();
    RefreshAvatar();

    OnEvent(this, EventList::GamePlay::ON_CHOOSE_TAB, [this] { OnChooseTab(); });
    OnEvent(this, EventList::GamePlay::CHANGE_AVA, [this] { RefreshAvatar(); });
    OnEvent(this, EventList::GamePlay::GO_MAIN, [this](const EventParam& param) { OnGoHome(param); });

    SetEvent(m_BtnSetting, [] {
        IDataExt::PlayerData().Vibrate(HapticType::Selection);
        UI()->ShowScreen(Screen<PopupSetting>());
    });
    SetEvent(m_BtnProfile, [] {
        IDataExt::PlayerData().Vibrate(HapticType::Selection);
        Screen<PopupProfile>()->Show();
    });
    SetEvent(m_BtnPlay->button, [this] { OnPlayClick(); });
}

void ScreenMain::OnStart() {
    // Comes before the first choice of a tab: while no positions are recorded UpdateTabPositions
    // returns early, and the panels would stay hidden as OnCreate left them.
    SaveOriginalTabPositions();
    m_BottomBar->ChooseTabDefault();
}

void ScreenMain::OnEnable() {
    ScreenUI::OnEnable();
    // The id is kept so that OnDisable can cancel this handler; otherwise each new enabling would
    // add one more.
    m_SceneLoaded = TheWorld().sceneLoaded.Subscribe(this, [](const std::string&) {
        if (const Ref<ScreenLoading> cover = Screen<ScreenLoading>()) cover->Hide();
    });
}

void ScreenMain::OnDisable() {
    TheWorld().sceneLoaded.Cancel(m_SceneLoaded);
    tweenerFX.Kill();
    ClearEarlyAccessHold();
    // ClearEarlyAccessHold leaves this flag alone, because the popup's hide handler still reads it
    // after clearing the hold, so it is lowered here separately.
    hasPendingHomeAutoPopupAfterEarlyAccess = false;
    // The blocker raised for the level gold's return would outlive the chain that lets it down, and take every tap.
    ReleaseCoinBlocker();
    ScreenUI::OnDisable();
}

void ScreenMain::RefreshAvatar() {
    m_ProfileImage->sprite = Config().profileConfig.GetAva(PlayerData().playerInfo.avaId);
}

void ScreenMain::OnGoHome(const EventParam& /*param*/) {
    Show();
}

void ScreenMain::Show() {
    // Both flags must be raised again before the features hear OnHomePassDone, so a new show
    // cannot report the pass of the last one.
    isHomeAutoPopupInitialShowDone = false;
    isHomeAutoPopupFlowDone = false;
    // The scenery's clouds, bubbles and flask move by themselves, from the frame the screen is shown.
    OnChangeBG(PlayerData().idBgUsed);
    ScreenUI::Show();
    // A pending deep link may hold the chain until its popup has closed.
    for (Feature* feature : Features()) feature->OnHomeShowing();

    if (Game().goldRewardEndGame > 0) {
        // No tap may reach the home screen until the chain has started: it releases the blocker.
        Screen<GroupFxCoin>()->SetBlockClick(true);
        if (Game().gameMode == GameMode::DailyChallenge) {
            OnShowMain();
        } else {
            // The chain waits for the animation here. OnShowMain lets the blocker down on both of
            // its paths, whether the pass runs or is held back.
            m_BtnPlay->OnAnimNextLevel([this] {
                Screen<GroupFxCoin>()->SetBlockClick(true);
                OnShowMain();
            });
        }
    } else {
        // Runs that one step outside the pass: a step run alone does not mark the flow as done.
        if (!isHomeAutoPopupBlockedByEarlyAccess) RunHomeSteps("daily bonus at once", true);
        OnShowMain();
    }

    CheckIconStates();
    for (Feature* feature : Features()) feature->OnHomeShown();
    // A pass that has already ended inside OnShowMain could not notify yet, as this flag was still
    // down. Raising it here and trying again tells the features after their icons are up; a pass
    // still waiting on a popup notifies when it completes.
    isHomeAutoPopupInitialShowDone = true;
    TryNotifyHomeAutoPopupFlowDone();
}

void ScreenMain::CheckIconStates() {
    UpdateButtonsState();
    for (Feature* feature : Features()) feature->CheckOfferIcons(GetNode());
}

void ScreenMain::UpdateButtonsState() {
    for (Feature* feature : Features()) feature->CheckHomeIcons(GetNode());
}

void ScreenMain::UpdateUIAfterLoadRemoteConfig() {
    if (m_BottomBar) m_BottomBar->UpdateUI();
    UpdateButtonsState();
}

void ScreenMain::ShowIAPShop() {
    m_BottomBar->ShowIAPShop();
}

void ScreenMain::ShowScreenHome() {
    m_BottomBar->ShowHome();
    // The list is emptied before its actions run, so an action that puts off more work adds it for
    // the next showing instead of changing the vector under the loop.
    std::vector<Action> deferred = std::move(onNextTimeShowHome);
    onNextTimeShowHome.clear();
    for (Action& action : deferred) action();
}

void ScreenMain::ShowDailyChallenge() {
    m_BottomBar->ShowDailyChallenge();
}

// The glow stays lit until DisableFX puts it out.
void ScreenMain::ActiveFxReward(float) {
    Screen<GroupFxCoin>()->PlayRewardItemFx(Vec2(m_BtnPlay->GetNode().Position()), 1);
    fxReward->SetActive(true);
    soundController()->PlaySound(Config().soundConfig->reward_item);
}

void ScreenMain::DisableFX() {
    // Drops a countdown already running, so after repeated calls the glow goes out one second
    // after the latest.
    tweenerFX.Kill();
    tweenerFX = After(this, kFxRewardSeconds, [this] { fxReward->SetActive(false); });
}

void ScreenMain::AnimBtnPlay() {
    Node& button = m_BtnPlay->GetNode();
    // Stops a pulse or shrink still under way and starts from full size. The new pulse goes 1 to
    // 1.1 and back to 1, 0.1 seconds each way.
    KillTweens(button);
    button.SetScale(1);
    Sequence(button)
        .Append(Tween(button).ScaleTo(kPulse, kPulseSeconds).Ease(Ease::OutBack))
        .Append(Tween(button).ScaleTo(1, kPulseSeconds).Ease(Ease::OutBack));
}

void ScreenMain::UpdateStateBtnMountainRace() {
    UpdateButtonsState();
}

void ScreenMain::UpdateStateBtnPiggy() {
    UpdateButtonsState();
}

void ScreenMain::OnChangeBG(int idBG) {
    for (Feature* feature : Features()) feature->ShowHomeBackground(GetNode(), idBG);
}

Node& ScreenMain::btnPlayTransform() const {
    return m_BtnPlay->GetNode();
}

void ScreenMain::OnPlayClick() {
    PlayerData().Vibrate(HapticType::Selection);
    // Without a life the button keeps its size, and the level starts only if the popup runs the
    // callback.
    if (!PlayerData().hybridData.isCanPlayWithLife()) {
        Screen<PopupMoreLive>()->ShowWithCallbackAddLife([this] { LaunchLevel(); });
        return;
    }
    // It shrinks away under the cover that fades in.
    Node& button = m_BtnPlay->GetNode();
    // A pulse from AnimBtnPlay would otherwise go on setting the same scale as the shrink.
    KillTweens(button);
    Tween(button).ScaleTo(0, kPlayShrinkSeconds).Ease(Ease::InBack).OnComplete([this] { m_BtnPlay->SetActive(false); });
    LaunchLevel();
}

void ScreenMain::LaunchLevel() {
    Screen<ScreenLoading>()->ShowLoading(kPlayCoverSeconds, false, true, [] {});
    // Set before the event is raised, so that handlers reading the mode find Normal even when the
    // last level was a daily challenge.
    Game().SetGameMode(GameMode::Normal);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p1 = true});
}

}  // namespace Kavri
