#include "leaderboards/magic_streak/MagicStreakFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/magic_streak/FakeMagicStreakController.h"
#include "leaderboards/magic_streak/MagicStreakRules.h"
#include "leaderboards/magic_streak/PopupMagicStreak.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

void AddMagicStreakSamples(std::vector<Sample>& samples);

namespace {

SimulatedBoardRecord& Streak() {
    return PlayerPart<SimulatedBoardRecord>();
}

Ref<FakeMagicStreakController> Board() {
    return Controllers::Get<FakeMagicStreakController>();
}

/// Its block hangs under the give-up popup's card, which rises to make room.
constexpr float kGiveUpBlockDrop = 110;
constexpr float kGiveUpCardRaise = 107;
constexpr float kGiveUpDrainDelay = 2;

/// Set by the win that reaches the streak's level: home then opens its popup and its tutorial.
bool isIntroDue = false;

/// Another popup shows: a week's result, which home opens outside its chain.
bool IsOtherPopupShowing() {
    for (const Ref<BasePopup>& popup : FindAll<BasePopup>()) {
        if (popup->IsShow() && popup->blackPanel && !popup.As<PopupMagicStreak>()) return true;
    }
    return false;
}

/// A streak over, on a later day than the one that it began on; after any popup that home showed by itself.
engine::Routine ShowOnNewDay(std::shared_ptr<HomePass> pass) {
    SimulatedBoardRecord& streak = Streak();
    const Ref<PopupMagicStreak> popup = Screen<PopupMagicStreak>();
    if (!popup) co_return;
    const bool isIntro = std::exchange(isIntroDue, false);
    if (!isIntro) {
        if (streak.tickTimeEndMagicStreak == 0 || !streak.isFinishStreak()) co_return;
        const DateTime begun{streak.tickBeginMagicStick};
        const DateTime now = Time::Now();
        if (begun.Day() == now.Day() && begun.Month() == now.Month()) co_return;
    } else if (streak.tickTimeEndMagicStreak == 0) {
        streak.BeginMagicStreak();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    co_await Until([] { return !IsOtherPopupShowing(); });
    if (!popup) co_return;
    const HomeSignal closed;
    popup->AddCallBack(closed.Raise()).Show();
    if (isIntro) popup->ShowTutorial();
    pass->Shows();
    co_await closed.Raised();
}

}  // namespace

void MagicStreakFeature::AddRankMagicStreak(bool isScreenLose) {
    const Ref<FakeMagicStreakController> board = Board();
    if (!board || !board->IsActiveMagicStreak()) return;
    SimulatedBoardRecord& streak = Streak();
    int trophies = 0;
    if (isScreenLose) {
        streak.ResetCoefficient();
    } else {
        trophies = MagicStreak::TrophiesOfStep(streak.coefficientsMagicStreak);
        streak.coefficientsMagicStreak = MagicStreak::StepAfterWin(streak.coefficientsMagicStreak);
    }
    board->AddRankLevel(trophies);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void MagicStreakFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.left.push_back(Make<MagicStreakHomeIcon>().Inactive().Bind(homeIcon));
}

void MagicStreakFeature::CheckHomeIcons(Node& /*home*/) {
    if (homeIcon) homeIcon->CheckState();
}

void MagicStreakFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("magic streak new day", ShowOnNewDay,
              [] { return std::vector<Ref<ScreenUI>>{Screen<PopupMagicStreak>()}; });
}

void MagicStreakFeature::OnGameStart() {
    // Closing the game inside a level, after its first pour, loses the multiplier as a loss would.
    const PlayerSecret& player = IDataExt::PlayerData();
    const SimulatedBoardRecord& streak = Streak();
    if (player.isPlayedGame && !streak.isFinishStreak() &&
        player.level >= FakeMagicStreakController::Config().levelUnlockFeature) {
        Streak().ResetCoefficient();
    }
}

void MagicStreakFeature::ShowWinStrips(ScreenLevelWin& /*screen*/) {
    // The win is booked as the rewards show; the win screen's block hides as soon as it is, so nothing of it shows.
    const Ref<FakeLeaderboard::FakeLeaderboardController> tierBoard =
        Controllers::Get<FakeLeaderboard::FakeLeaderboardController>();
    if (tierBoard && tierBoard->IsUnlocked()) AddRankMagicStreak(false);
}

void MagicStreakFeature::ShowGiveUpStrips(Node& card, bool isFail) {
    const Ref<FakeMagicStreakController> board = Board();
    const bool isRunning = board && board->IsActiveMagicStreak();
    if (giveUpBlock) giveUpBlock->SetActive(false);
    if (!isFail || !isRunning) return;
    // The loss is booked at once; the block then shows the multiplier falling back to its first step.
    const int fromStep = Streak().coefficientsMagicStreak;
    AddRankMagicStreak(true);
    if (!giveUpBlock) {
        Make<MagicStreakEndGame>()
            .Floating()
            .Anchor(anchor::kBottom)
            .At(0, -kGiveUpBlockDrop)
            .Bind(giveUpBlock)
            .Spawn(card);
    }
    card.SetAnchoredPosition(card.AnchoredPosition() + Vec2(0, kGiveUpCardRaise));
    giveUpBlock->ActiveMagicStreak(fromStep, kGiveUpDrainDelay);
}

std::optional<LevelMultiplier> MagicStreakFeature::MultiplierInLevel() {
    const SimulatedBoardRecord& streak = Streak();
    const bool isRunning = IDataExt::PlayerData().level >= FakeMagicStreakController::Config().levelUnlockFeature &&
                           !streak.isFinishStreak();
    if (!isRunning || streak.coefficientsMagicStreak <= 1) return std::nullopt;
    return LevelMultiplier{.step = streak.coefficientsMagicStreak,
                           .topStep = MagicStreak::kTopStep,
                           .shownAt = [](int point) { return MagicStreak::TrophiesOfStep(point); }};
}

void MagicStreakFeature::OnGameOver(bool isVictory) {
    // The level has risen already.
    if (isVictory && IDataExt::PlayerData().level == FakeMagicStreakController::Config().levelUnlockFeature) {
        isIntroDue = true;
    }
}

bool MagicStreakFeature::IsNeedToGoHome() {
    return isIntroDue;
}

void MagicStreakFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<FakeMagicStreakController>());
}

void MagicStreakFeature::AddSamples(std::vector<Sample>& samples) {
    AddMagicStreakSamples(samples);
}

}  // namespace Kavri
