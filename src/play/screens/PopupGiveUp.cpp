/*
 * Runs the two faces of giving up a level: a warning of what leaving costs, with an offer to play
 * on for gold, and the fail card with its ways home or back into the level. ShowWithType fills
 * either face, and the warning's cross calls it again with the fail form of the level's
 * difficulty. isCanQuit links the steps: it is false while a streak or multiplier is at stake, and
 * the cross then takes two presses. The outcome is announced by events, which others must handle
 * to move the game on.
 */
#include "play/screens/PopupGiveUp.h"

#include <array>

#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeRecord.h"
#include "play/flow/LevelAnalytics.h"
#include "play/screens/PopupMoreLive.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/popups/MultiplierBar.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

constexpr float kCoverSeconds = 0.5f;

}  // namespace

PopupGiveUp::TypePopup PopupGiveUp::FailTypeOfLevel() {
    switch (IDataExt::Game().LevelDifficulty()) {
        case LevelDifficulty::SuperHard: return TypePopup::FailSupperHard;
        case LevelDifficulty::Hard: return TypePopup::FailHard;
        // Any difficulty other than the two hard ones gets the normal form.
        default: return TypePopup::FailNormal;
    }
}

std::string PopupGiveUp::DailyLabel(int storedMonth, int playedDay) {
    static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
    // Stored months count from 1 and the table from 0. The clamp keeps the index inside the table:
    // 3 gives "March", 0 gives "January" and 13 gives "December".
    const int month = std::clamp(storedMonth, 1, 12);
    return fmt::format("{} {}", kMonths[month - 1], playedDay);
}

bool PopupGiveUp::isActiveBalloonStreak() const {
    return StakeInLevel().has_value();
}

bool PopupGiveUp::isActiveMagicStreak() const {
    return MultiplierInLevel().has_value();
}

void PopupGiveUp::OnStart() {
    BasePopup::OnStart();
    SetEvent(btnPlayOn, [this] { OnPlayOn(); });
    SetEvent(btnTryAgain, [this] { OnTryAgain(); });
    SetEvent(btnCloseLosePopup, [this] { OnCloseLosePopup(); });
    SetEvent(btnCloseFailPopup, [this] { OnCloseFailPopup(); });
}

void PopupGiveUp::ShowWithType(TypePopup type) {
    // Set at each showing, the warning included, and not only when the player presses Try again.
    if (const Ref<InGameGroup> level = Pool::Find<InGameGroup>()) level->isTryAgain = true;
    const float ratio = Game::ratioScreen();
    if (contentPopup) {
        // Only ratios strictly between 1.3 and 1.5 keep the card at its own size: 1.33 gives a
        // scale of 1, while 1.78 gives 1.15.
        contentPopup->SetScale(ratio > 1.3f && ratio < 1.5f ? 1 : 1.15f);
        // Centred; a feature whose strip shows under the card raises it.
        contentPopup->SetAnchoredPosition(Vec2(0));
    }

    BasePopup::Show();
    // Kept for ActiveStreak, which runs near the end of this method and asks whether the form is a
    // fail form.
    typePopup = type;
    const std::pair<TypePopup, Ref<Node>> forms[] = {{TypePopup::LoseMagicStreak, objLoseMagicStreak},
                                                     {TypePopup::LoseBroomStreak, objLoseBroomStreak},
                                                     {TypePopup::FailNormal, objFailNormal},
                                                     {TypePopup::FailHard, objFailHard},
                                                     {TypePopup::FailSupperHard, objFailSupperHard}};
    for (const auto& [form, object] : forms) SetActive(object, form == type);
    if (type == TypePopup::LoseLife) SetActive(objLoseLife, true);
    // The two bodies share the card, and exactly one of them shows for a given form.
    SetActive(loseBody, !IsFail(type));
    SetActive(failBody, IsFail(type));

    UpdateSkinModeGame(type == TypePopup::LoseLife);
    if (txtPricePlayOn) txtPricePlayOn->SetNumber(Config().goldPlayOn());

    const PlayerSecret& player = PlayerData();
    if (!IsFail(type)) {
        Screen<MoneyPanel>()->Show();
        SetActive(objReward, false);
        if (txtLevel) txtLevel->SetText("Are you sure?");
        SetActive(btnCloseLosePopup, true);
        SetActive(btnPlayOn, true);
        SetActive(btnCloseFailPopup, false);
        SetActive(btnTryAgain, false);
        UpdateSkinModeGame(true);
        ShowLoseLife();
    } else {
        // The popup can pass from warning to fail card without closing, so a bar that is still
        // draining is stopped here.
        coefficientMagicStreak->Stop();
        SetActive(objReward, true);
        const bool isDaily = Game().gameMode == GameMode::DailyChallenge;
        const Ref<GamePlayGroup> play = GamePlay();
        // A daily challenge is titled by its date and another level by its number, such as "March
        // 5" or "LEVEL 12". With no play group the day reads 0.
        const std::string label = isDaily ? DailyLabel(player.Part<DailyChallengeRecord>().dailyChallengeLastMonth,
                                                       play ? play->currentLevelDailyChallenge : 0)
                                          : fmt::format("LEVEL {}", player.level);
        // The same label goes to each title that the layout has bound; the others are skipped.
        for (const Ref<Text>& text : {txtLevel, txtLevelHard, txtLevelSuperHard}) {
            if (text) text->SetText(label);
        }
        SetActive(btnCloseFailPopup, true);
        SetActive(btnTryAgain, true);
        SetActive(btnCloseLosePopup, false);
        SetActive(btnPlayOn, false);
        SetActive(tagX5, type != TypePopup::FailNormal);
        const GameConfig& config = Config();
        // Every form but FailHard takes the super-hard figure. For FailNormal that does not show,
        // as its tag has just been hidden.
        const int times = type == TypePopup::FailHard ? config.goldRewardHard : config.goldRewardSupperHard;
        // The tag tells how many normal rewards this one is worth: 40 against a normal 20 reads
        // "x2". The check keeps a reward of zero from becoming the divisor.
        if (txtTagX5 && config.goldRewardNormal > 0)
            txtTagX5->SetText(fmt::format("x{}", times / config.goldRewardNormal));
        UpdateSkinModeGame(true);
    }
    if (txtRewardGold) txtRewardGold->SetNumber(Config().baseGoldEndGame());
    ActiveStreak();
    const bool isDaily = Game().gameMode == GameMode::DailyChallenge;
    SetActive(normalTitles, !isDaily);
    SetActive(dailyChallengeTitles, isDaily);
}

// Shows at most one difficulty group, and none when isActive is false; the ribbon is coloured in
// both cases.
void PopupGiveUp::UpdateSkinModeGame(bool isActive) {
    const LevelDifficulty difficulty = Game().LevelDifficulty();
    SetActive(groupNormal, isActive && difficulty == LevelDifficulty::Normal);
    SetActive(groupHard, isActive && difficulty == LevelDifficulty::Hard);
    SetActive(groupSuperHard, isActive && difficulty == LevelDifficulty::SuperHard);
    // The title's ribbon takes the colour of the difficulty.
    if (txtLevel) {
        const kit::Hue hue = difficulty == LevelDifficulty::SuperHard ? kit::Hue::Violet
                             : difficulty == LevelDifficulty::Hard    ? kit::Hue::Red
                                                                      : kit::Hue::Pink;
        // The hue is set on the label's parent, so a layout that moves txtLevel under another node
        // would have that node coloured instead.
        kit::SetHue(txtLevel->GetNode().Parent(), hue);
    }
}

// Lets each feature put its own strip on the card. ShowWithType must have set typePopup and
// centred the card before this, since a feature may raise the card from there.
void PopupGiveUp::ActiveStreak() {
    Node& card = contentPopup ? *contentPopup : GetNode();
    for (Feature* feature : Features()) feature->ShowGiveUpStrips(card, IsFail(typePopup));
}

// Decides what the warning says is at stake. A multiplier shows its draining bar and a stake shows
// the balloon with its count, such as "3/5"; both appear if the level has both. With neither, the
// broken heart shows and one press of the cross is enough.
void PopupGiveUp::ShowLoseLife() {
    const std::optional<LevelStake> stake = StakeInLevel();
    const bool balloon = stake.has_value();
    const std::optional<LevelMultiplier> multiplier = MultiplierInLevel();
    isCanQuit = !multiplier && !balloon;
    SetActive(animLivesBreak, isCanQuit);
    SetActive(animBallonbreak, !isCanQuit && balloon);
    if (multiplier) {
        coefficientMagicStreak->ShowDraining(*multiplier);
    } else {
        coefficientMagicStreak->Stop();
    }
    if (!isCanQuit && balloon && txtCountStreak)
        txtCountStreak->SetText(fmt::format("{}/{}", stake->count, stake->goal));
    if (txtStatus) txtStatus->SetText(isCanQuit ? "You will lose 1 life!" : "You will lose your streak!");
}

void PopupGiveUp::OnPlayOn() {
    Tick();
    // Read once, so that the check, the charge and the analytics agree on one price.
    const int price = Config().goldPlayOn();
    if (PlayerData().hybridData.GetResourceCount(ResourceType::Gold) < price) {
        // The popup stays up and nothing is charged, so the player can buy gold and press again.
        OpenGoldShop();
        return;
    }
    LevelAnalytics::GoldOut("play_on", price);
    PlayerData().hybridData.AddResource(ResourceType::Gold, -price, true);
    LevelAnalytics::ClickButton(fmt::format("play_on_{}", price));
    Hide();
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
}

void PopupGiveUp::OnCloseLosePopup() {
    Tick();
    coefficientMagicStreak->Stop();
    // Shows this same popup again with the fail form, which swaps the warning for the fail card.
    if (isCanQuit) return ShowWithType(FailTypeOfLevel());
    // The first press only turns the warning into the plain one; the second moves on.
    isCanQuit = true;
    SetActive(animLivesBreak, true);
    SetActive(animBallonbreak, false);
    if (txtStatus) txtStatus->SetText("You will lose 1 life!");
}

void PopupGiveUp::OnTryAgain() {
    Tick();
    // Captures nothing and looks the popup up again, because it may run much later, from the lives
    // popup.
    const auto restart = [] {
        Screen<PopupGiveUp>()->Hide();
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p0 = true});
    };
    if (PlayerData().hybridData.isCanPlayWithLife()) {
        restart();
    } else {
        // Without a life the restart is only handed over, so this popup stays up until the
        // callback runs.
        Screen<PopupMoreLive>()->ShowWithCallbackAddLife(restart);
    }
    const Kavri::Game& game = Game();
    if (game.gameMode == GameMode::DailyChallenge && AdsController::isCanShowFullAds() && game.isSFAver != 1) {
        const Ref<GamePlayGroup> play = GamePlay();
        // The ad is requested whether the restart has already run or still waits for a life. The
        // count goes up only when the service runs the callback, and only if there was a play
        // group.
        Services()->ShowFullAdsWithTime(game.timeDelayFullAds(), "try_again", {}, [play] {
            if (play) ++play->timeShowInter;
        });
    }
}

void PopupGiveUp::OnCloseFailPopup() {
    // The loading screen comes up before the popup hides and GO_MAIN is raised, to cover the
    // change.
    Screen<ScreenLoading>()->ShowLoading(kCoverSeconds, false, false);
    Tick();
    Hide();
    // Holds the number after the current level, so 13 while the player is at 12. It is written
    // before GO_MAIN, so that whatever handles the event already finds it.
    PlayerData().flagCheckTryWins = PlayerData().level + 1;
    EventController::RaiseEvent(EventList::GamePlay::GO_MAIN);
    const Kavri::Game& game = Game();
    LogWarning("SFALevel : {0} --- timeDelayFullAds : {1}", game.SFALevel(), game.timeDelayFullAds());
    if (game.gameMode == GameMode::DailyChallenge && AdsController::isCanShowFullAds() && game.isSFAver != 1) {
        const Ref<GamePlayGroup> play = GamePlay();
        Services()->ShowFullAdsWithTime(game.timeDelayFullAds(), "close", {}, [play] {
            if (play) ++play->timeShowInter;
        });
    }
    SetActive(UI()->bottleFake, false);
}

}  // namespace Kavri
