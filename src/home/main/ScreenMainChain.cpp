// The chain of popups that open by themselves each time the home screen shows. Each step opens its popup when its
// rule holds, and that popup's close runs the next step; otherwise the next step runs at once.
#include "core/Kavri.h"
#include "core/framework/Controllers.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "home/main/ScreenMain.h"
#include "home/shop/PopupOffer.h"
#include "home/star_chest/PopupRewardItem_StarChestVariant.h"
#include "home/star_chest/PopupStarChest.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/tabs/BottomBar.h"
#include "services/ads/PopupAskSFA.h"
#include "ui/effects/GroupFx.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

/// Interstitials since the last reset after which the starter pack comes back on the same day.
constexpr int kInterstitialsForStarterPack = 3;

}  // namespace

void ScreenMain::OnShowMain() {
    if (TryDelayHomeAutoPopupUntilEarlyAccessClosed()) {
        // The blocker that a return with level gold raised is let down, or no tap would reach the held popup.
        ReleaseCoinBlocker();
        return;
    }
    isHomeAutoPopupFlowDone = false;
    // TODO(egg craze): its home button's HandleOnEnable with the list of the chain's popups.
    // TODO(summer ocean): its home button's HandleOnEnable with the same list.
    // TODO(lucky wheel): its button's HandleOnEnable().

    if (Game().verDailyChallenge == 4 && GamePlay()->levelDailyChallengeJustCompleted >= 1) {
        ReleaseCoinBlocker();
        m_BottomBar->ShowDailyChallenge();
        CompleteHomeAutoPopupFlow();
        return;
    }
    if (PlayerData().needAskSFA) {
        PlayerData().needAskSFA = false;
        if (const auto popup = Pool::Find<PopupAskSFA>()) {
            popup->OnSelectHasAds(Bound(this, [this] { AfterCheckAskSFA(); }), Bound(this, [this] {
                                      onNextTimeShowHome.push_back([this] { AfterCheckAskSFA(); });
                                  }));
            popup->Show();
        } else {
            AfterCheckAskSFA();
        }
    } else {
        AfterCheckAskSFA();
    }
    ReleaseCoinBlocker();
    UpdateUIAfterLoadRemoteConfig();
}

void ScreenMain::ReleaseCoinBlocker() {
    if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->SetBlockClick(false);
}

void ScreenMain::AfterCheckAskSFA() {
    PlayerSecret& player = PlayerData();
    if (Game().isHaveMountainRace && player.mountainRaceNeedShowPopup && player.mountainRaceEventActive) {
        player.mountainRaceNeedShowPopup = false;
        EventController::RaiseEvent(EventList::SAVE_DATA);
        // TODO(leaderboards): PopupMountainRace, whose close runs AfterCheckMountainRace.
    }
    AfterCheckMountainRace();
}

void ScreenMain::AfterCheckMountainRace() {
    // TODO(piggy bank): when Game().isHavePiggyBank, the bank is unlocked and a milestone or its first showing is due,
    // mark the showing and open PopupPiggyBank, whose hide runs AfterCheckPiggybank.
    AfterCheckPiggybank();
}

void ScreenMain::AfterCheckPiggybank() {
    // TODO(endless portal): when autoShowPopupEndlessPortal, PopupEndlessPortal::ShowWithAfterCheck with
    // AfterCheckEndlessPortal, then clear the flag.
    AfterCheckEndlessPortal();
}

void ScreenMain::AfterCheckEndlessPortal() {
    const Ref<StarChest::StarChestController> chest = Controllers::Get<StarChest::StarChestController>();
    if (chest && chest->HasAvailableChestToClaim()) {
        Screen<PopupStarChest>()->Show(true, [this] {
            if (starChestHomeIcon) starChestHomeIcon->CheckState();
            AfterCheckStarChest();
        });
        return;
    }
    AfterCheckStarChest();
}

void ScreenMain::AfterCheckStarChest() {
    if (IsDailyRewardDue()) {
        ShowPopupDailyReward([this] { CheckShowPopup(); });
        return;
    }
    CheckShowPopup();
}

void ScreenMain::CheckShowPopup() {
    PlayerSecret& player = PlayerData();
    const bool isLadderDue =
        Game().isHaveWinstreak && player.level >= Config().StreakLadderConfig->levelUnlock &&
        (player.IsHaveRewardNotCollect() || player.needShowPopupWinStreak || player.isNewWinstreak);
    if (isLadderDue) {
        player.needShowPopupWinStreak = false;
        // TODO(streak ladder): PopupStreakLadder, whose close runs the short form below.
        ShowSpecialDealIfNeeded([this] {
            UpdateButtonsState();
            ShowPopupDailyTask();
        });
        return;
    }
    ShowSpecialDealIfNeeded([this] {
        UpdateButtonsState();
        ShowLuckyWheelPopupIfNeeded();
    });
}

void ScreenMain::ShowSpecialDealIfNeeded(Action continuation) {
    PlayerSecret& player = PlayerData();
    const Ref<PopupStarterPack> pack = Screen<PopupStarterPack>();
    if (player.isBoughtStarterPack || !pack) {
        continuation();
    } else if (player.IsFirstOpenToday()) {
        pack->AddCallBack(std::move(continuation)).Show();
    } else if (GamePlay()->timeShowInter < kInterstitialsForStarterPack) {
        continuation();
    } else {
        pack->AddCallBack([this, continuation = std::move(continuation)] {
                continuation();
                GamePlay()->timeShowInter = 0;
            })
            .Show();
    }
    // TODO(leaderboards): ShowMagicStreakInNewDay().
}

void ScreenMain::ShowLuckyWheelPopupIfNeeded() {
    // TODO(lucky wheel): its start or new-day popup; a started event ends the pass when the popup hides.
    ShowSummerOceanJoinIfNeeded();
}

void ScreenMain::ShowSummerOceanJoinIfNeeded() {
    // TODO(summer ocean): the join popup when ShouldAutoShowJoinPopup; joining ends the pass when it hides.
    ShowOpenCardIfNeeded();
}

void ScreenMain::ShowOpenCardIfNeeded() {
    // TODO(collection): TryAutoShowOpenCardPopup(ShowPopupDailyTask).
    ShowPopupDailyTask();
}

void ScreenMain::ShowPopupDailyTask() {
    // TODO(daily tasks): PopupDailyTask or PopupDailyTaskV1 when ShouldAutoShowPopupOnHome, with the final-reward
    // check and the event buttons' syncs; their close runs the profile step.
    CheckAutoShowLeaderboardName();
}

void ScreenMain::CheckAutoShowLeaderboardName() {
    // TODO(leaderboards): with the leaderboard on and past its unlock level, PopupProfile for a player with no name,
    // whose close ends the pass.
    CompleteHomeAutoPopupFlow();
}

std::vector<Ref<ScreenUI>> ScreenMain::GetHomeAutoPopupScreens() const {
    std::vector<Ref<ScreenUI>> screens;
    const auto add = [&screens](Ref<ScreenUI> screen) {
        if (screen && std::ranges::find(screens, screen) == screens.end()) screens.push_back(screen);
    };
    add(Screen<PopupDailyChallenge>());
    // TODO(leaderboards): PopupMountainRace. TODO(piggy bank): PopupPiggyBank. TODO(endless portal): its popup.
    add(Screen<PopupStarChest>());
    add(Screen<PopupRewardItem_StarChestVariant>());
    // TODO(daily bonus): PopupDailyReward.
    add(Screen<PopupRewardItem_SRAx2>());
    // TODO(streak ladder): PopupStreakLadder.
    add(Screen<PopupStarterPack>());
    // TODO(lucky wheel), TODO(summer ocean), TODO(collection): the popups that their controllers give.
    add(Screen<PopupSpecialDeal>());
    // TODO(leaderboards): PopupMagicStreak. TODO(daily tasks): PopupDailyTask and PopupDailyTaskV1.
    add(Screen<PopupRewardItem>());
    // TODO(leaderboards): PopupLeaderboardReward.
    return screens;
}

void ScreenMain::CompleteHomeAutoPopupFlow() {
    isHomeAutoPopupFlowDone = true;
    TryNotifyHomeAutoPopupFlowDone();
}

void ScreenMain::TryNotifyHomeAutoPopupFlowDone() {
    if (!isHomeAutoPopupInitialShowDone || !isHomeAutoPopupFlowDone) return;
    // TODO(egg craze): its home button's NotifyHomeAutoPopupCheckDone().
    // TODO(summer ocean): its home button's NotifyHomeAutoPopupCheckDone().
}

bool ScreenMain::TryDelayHomeAutoPopupUntilEarlyAccessClosed() {
    if (!isHomeAutoPopupBlockedByEarlyAccess) return false;
    hasPendingHomeAutoPopupAfterEarlyAccess = true;
    return true;
}

void ScreenMain::DelayHomeAutoPopupUntilEarlyAccessClosed(Ref<ScreenUI> popup) {
    if (!popup) return;
    ClearEarlyAccessHold();
    isHomeAutoPopupBlockedByEarlyAccess = true;
    hasPendingHomeAutoPopupAfterEarlyAccess = false;
    earlyAccessPopupBlocker = popup;
    earlyAccessPopupHideDoneAction = popup->onHideDone.Subscribe(this, [this] {
        ClearEarlyAccessHold();
        if (!hasPendingHomeAutoPopupAfterEarlyAccess) return;
        hasPendingHomeAutoPopupAfterEarlyAccess = false;
        if (IsShow()) OnShowMain();
    });
}

void ScreenMain::ClearEarlyAccessHold() {
    if (earlyAccessPopupBlocker) earlyAccessPopupBlocker->onHideDone.Cancel(earlyAccessPopupHideDoneAction);
    earlyAccessPopupBlocker = {};
    earlyAccessPopupHideDoneAction = 0;
    isHomeAutoPopupBlockedByEarlyAccess = false;
}

}  // namespace Kavri
