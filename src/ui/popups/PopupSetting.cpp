/*
 * Turns taps in the settings popup into changes of the player's settings, and runs the way out of
 * a level. The toggles write into the player record through Flip, which redraws them. Quit and
 * retry settle their reports and losses first, then go through LeaveLevel, which hides the popup
 * and either asks for confirmation or runs the leaving action at once. Both leaving actions send
 * the level's moves before they raise the event that changes the level, and turn to the
 * interstitial last.
 */
#include "ui/popups/PopupSetting.h"

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "play/board/InGameGroup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/buttons/ToggleSetting.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/popups/PopupConfirmQuit.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

constexpr float kCoverSeconds = 0.5f;
// Variants of the interstitials' timing: from the first, leaving a level shows one; the second paces them by position.
constexpr int kFirstTimingWithExitAds = 2;
constexpr int kTimingByPosition = 5;

// Picks the gap, the permission and the placement name in ShowInterstitial.
enum class Exit { Quit, Retry };

// False both when the pool holds no level and when no move has been made. A level left untouched
// thus asks no streak question, and quitting it does not forfeit the first try.
bool HasMoved() {
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    return level && level->moveCount > 0;
}

void ReportMoves() {
    if (const Ref<InGameGroup> level = Pool::Find<InGameGroup>()) level->PushDataMove();
}

void ReportClick(const char* button) {
    IDataExt::Services()->PushEvent(TrackingEvent::ClickButton(button));
}

// Stores the level plus one: a player.level of 4 leaves 5 in the flag.
void ForfeitFirstTry() {
    PlayerSecret& player = IDataExt::PlayerData();
    player.flagCheckTryWins = player.level + 1;
}

// Variants below 2 return at once. Variant 5 takes the gap and permission that belong to quit or
// to retry, and the other variants from 2 up share the common pair.
void ShowInterstitial(Exit exit) {
    const Game& game = IDataExt::Game();
    if (game.isSFAver < kFirstTimingWithExitAds) return;
    const bool isQuit = exit == Exit::Quit;
    bool isAllowed = AdsController::isCanShowFullAds();
    float gap = game.timeDelayFullAds();
    if (game.isSFAver == kTimingByPosition) {
        gap = isQuit ? game.timeDelayFullAdsQuit() : game.timeDelayFullAdsRetry();
        isAllowed = isQuit ? AdsController::isCanShowFullAdsQuit() : AdsController::isCanShowFullAdsRetry();
    }
    if (!isAllowed) return;
    // The counter goes up in the callback, so the early returns above leave it as it was.
    IDataExt::Services()->ShowFullAdsWithTime(gap, isQuit ? "quit" : "retry", {},
                                              [] { ++IDataExt::GamePlay()->timeShowInter; });
}

}  // namespace

void PopupSetting::OnStart() {
    SetEvent(m_ToggleSound->btn, [this] { Flip(PlayerData().isSound, *m_ToggleSound, true); });
    SetEvent(m_ToggleMusic->btn, [this] { Flip(PlayerData().isMusic, *m_ToggleMusic, true); });
    SetEvent(m_ToggleVibrate->btn, [this] { Flip(PlayerData().isVibrate, *m_ToggleVibrate, false); });
    SetEvent(m_BtnPrivacy, [] {
        Services()->OpenPrivacyPolicyURL();
        Tick();
    });
    SetEvent(m_BtnFeedback, [] {
        Services()->SendEmail({}, {});
        Tick();
    });
    SetEvent(m_BtnQuit, [this] { OnQuitClick(); });
    SetEvent(m_BtnRetry, [this] { OnRetryClick(); });
}

PopupSetting& PopupSetting::ActiveBtnQuit() {
    isActiveBtnQuit = true;
    return *this;
}

// The flag chooses the row and is cleared again here, so one ActiveBtnQuit lasts for one Show. The
// toggles are redrawn from the record at each opening, with false where Flip passes true after a
// tap.
void PopupSetting::Show() {
    layoutHome->SetActive(!isActiveBtnQuit);
    layoutInGame->SetActive(isActiveBtnQuit);
    BasePopup::Show();
    isActiveBtnQuit = false;
    m_ToggleVibrate->SetStateUI(PlayerData().isVibrate, false);
    m_ToggleSound->SetStateUI(PlayerData().isSound, false);
    m_ToggleMusic->SetStateUI(PlayerData().isMusic, false);
}

// `setting` refers to the field in the player record, so the negation is the change itself. It
// comes before the event so that listeners to ON_SOUND_SETTING read the new value. Vibration
// passes false for isAudio and raises nothing.
void PopupSetting::Flip(bool& setting, ToggleSetting& toggle, bool isAudio) {
    setting = !setting;
    toggle.SetStateUI(setting, true);
    if (isAudio) EventController::RaiseEvent(EventList::GamePlay::ON_SOUND_SETTING);
    Tick();
}

void PopupSetting::OnQuitClick() {
    Tick();
    if (Game().gameMode == GameMode::DailyChallenge) {
        ReportClick("quit_dailychallenge");
    } else if (Game().verDynamicLevel > 0) {
        PlayerData().isPlayingNormalMode = false;
        PlayerData().AddContinuousLoses();
    }
    LeaveLevel([this] { OnQuitAction(); });
}

void PopupSetting::OnRetryClick() {
    ReportClick("retry");
    Tick();
    if (Game().gameMode == GameMode::DailyChallenge) {
        ReportClick("retry_dailychallenge");
    } else if (Game().verDynamicLevel > 0) {
        PlayerData().AddContinuousLoses();
    }
    LeaveLevel([this] { OnRetryAction(); });
}

// The question appears just when a win streak is active and a move has been made; a streak with 0
// moves leaves straight away. Otherwise the action is handed to the confirmation popup, which is
// then the one to run it.
void PopupSetting::LeaveLevel(Action action) {
    Hide();
    if (IsWinStreakActive() && HasMoved()) {
        Screen<PopupConfirmQuit>()->Show(std::move(action));
    } else {
        action();
    }
}

// ReportMoves and HasMoved look the level up in the pool, so both come before GO_MAIN.
void PopupSetting::OnQuitAction() {
    ReportMoves();
    Screen<ScreenLoading>()->ShowLoading(kCoverSeconds, false, false);
    if (HasMoved()) ForfeitFirstTry();
    EventController::RaiseEvent(EventList::GamePlay::GO_MAIN, {.p0 = true});
    ReportClick("quit");
    ShowInterstitial(Exit::Quit);
}

// isTryAgain is set before ReportMoves, so the level already carries it when it pushes its moves.
// Unlike quit, retry forfeits the first try even without a move. NEW_GAME follows the reports,
// which belong to the attempt that ends.
void PopupSetting::OnRetryAction() {
    Game().SetTimeEndLevel();
    if (const Ref<InGameGroup> level = Pool::Find<InGameGroup>()) level->isTryAgain = true;
    ReportMoves();
    Services()->PushEvent(TrackingEvent::EndLevelDetail("replay"));
    ForfeitFirstTry();
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    ShowInterstitial(Exit::Retry);
}

}  // namespace Kavri
