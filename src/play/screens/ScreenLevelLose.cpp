/*
 * Offers the player a paid way to carry on after a lost level, or the way out through the give-up
 * popup. Show decides whether a play-on is on offer, fixes its price in `goldPlayOn` and fits the
 * texts and pictures to the reason for losing. OnClickPlayOn charges that stored price, hides the
 * screen and raises LEVEL_CONTINUE, which leaves the continuing itself to the event's listeners.
 * The number of play-ons already used comes from the GamePlayGroup and governs both the offer and,
 * in a daily challenge, the price.
 */
#include "play/screens/ScreenLevelLose.h"

#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/flow/LevelAnalytics.h"
#include "play/screens/PopupGiveUp.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

/// A normal level offers this many play-ons at most.
constexpr int kMaxPlayOns = 3;

int TimesPlayedOn() {
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    return play ? play->timePlayOn : 0;
}

// False with no level on the board, so no tube play-on is offered then.
bool CanAddTube() {
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    return level && level->isCanAddTube();
}

/// Charges a play-on, or opens the quick shop. True when paid.
bool PayPlayOn(int price) {
    // A reference, so the charge below reaches the player's own record.
    HybridData& wallet = IDataExt::PlayerData().hybridData;
    if (wallet.GetResourceCount(ResourceType::Gold) < price) {
        OpenGoldShop(true);
        return false;
    }
    LevelAnalytics::GoldOut("play_on", price);
    wallet.AddResource(ResourceType::Gold, -price, true);
    LevelAnalytics::ClickButton(fmt::format("play_on_{}", price));
    return true;
}

}  // namespace

// A normal level allows a play-on after 0, 1 or 2 earlier ones, and needs room for a tube. A daily
// challenge allows one for each price in its list: with two prices, the third is refused. Running
// out of time there needs no room, as seconds are given instead.
bool ScreenLevelLose::IsPlayOnOffered() {
    const int played = TimesPlayedOn();
    if (!IDataExt::Game().IsDailyChallenge()) return played < kMaxPlayOns && CanAddTube();
    const auto prices = DailyChallengeConfig::Current().goldsPlayOn.size();
    const bool hasPrice = played < static_cast<int>(prices);
    return IDataExt::Game().loseReason == LoseReason::OutOfTime ? hasPrice : hasPrice && CanAddTube();
}

int ScreenLevelLose::PlayOnPrice() {
    // `at` throws when the list has no price for this play-on, so ask IsPlayOnOffered first, as
    // Show does.
    if (IDataExt::Game().IsDailyChallenge()) return DailyChallengeConfig::Current().goldsPlayOn.at(TimesPlayedOn());
    return IDataExt::Config().goldPlayOn();
}

void ScreenLevelLose::OnStart() {
    ScreenUI::OnStart();
    listButtonHideOnClick.push_back(btnGiveUp);
    SetEvent(btnPlayOn, [this] { OnClickPlayOn(); });
    SetEvent(btnGiveUp, [this] { OnClickGiveUp(); });
}

void ScreenLevelLose::Show() {
    ScreenUI::Show();
    PlayerData().Vibrate(HapticType::Success);
    Screen<MoneyPanel>()->Show();
    const bool offered = IsPlayOnOffered();
    SetActive(btnPlayOn, offered);
    SetActive(outOfTimeTxtPlayOn, offered);
    if (offered) {
        // Stored so that the tap charges exactly the amount shown. Without an offer the old value
        // stays, but the button is hidden.
        goldPlayOn = PlayOnPrice();
        if (txtGoldPlayOn) txtGoldPlayOn->SetNumber(goldPlayOn);
    }
    const LoseReason reason = Game().loseReason;
    SetActive(titleNoAvailableMove, reason == LoseReason::NoAvailableMove);
    SetActive(outOfTimeGroup, reason == LoseReason::OutOfTime);
    // A play-on after the daily challenge's clock ran out gives time, not a tube.
    const bool isOutOfTime = reason == LoseReason::OutOfTime;
    SetActive(picTubePlayOn, !isOutOfTime);
    SetActive(picTimePlayOn, isOutOfTime);
    if (txtPlayOn) {
        txtPlayOn->SetText(
            isOutOfTime ? fmt::format("Get {} more seconds and keep going!", DailyChallengeConfig::Current().timePlayOn)
                        : "Add an empty tube and keep going!");
    }
    LevelAnalytics::EndLevelDetail("lose");
}

void ScreenLevelLose::Hide() {
    ScreenUI::Hide();
    Screen<MoneyPanel>()->Hide();
}

void ScreenLevelLose::OnClickPlayOn() {
    Tick();
    // When the gold is short the screen stays up under the shop, and no event is raised. The
    // payment must come first, since LEVEL_CONTINUE resumes the level.
    if (!PayPlayOn(goldPlayOn)) return;
    Hide();
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
}

void ScreenLevelLose::OnClickGiveUp() {
    Tick();
    Hide();
    // Up to 2 play-ons used is the same limit as `kMaxPlayOns`, so the two numbers must change
    // together.
    const bool canStillPlayOn = TimesPlayedOn() <= 2 && CanAddTube();
    Screen<PopupGiveUp>()->ShowWithType(canStillPlayOn ? PopupGiveUp::TypePopup::FailNormal
                                                       : PopupGiveUp::FailTypeOfLevel());
}

void ScreenLevelLose::OnLeave() {
    if (AdsController::isCanShowFullAds()) {
        const Ref<ScreenLevelLose> self = this;
        // Hiding and quitting wait in the callback handed to the ad call, so the level is not left
        // at the tap itself.
        Services()->ShowFullAdsWithTime(Game().timeDelayFullAds(), {}, Bound(self, [self] {
                                            self->Hide();
                                            QuitLevel(true);
                                        }));
    }
    LevelAnalytics::SFApostition("LEAVE");
}

}  // namespace Kavri
