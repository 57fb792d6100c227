#include "home/daily_challenge/DailyChallengeFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/SequenceHelper.h"
#include "home/daily_challenge/DailyChallengeIconHome.h"
#include "home/daily_challenge/DailyChallengeRules.h"
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "home/main/ScreenMain.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/Kit.h"

namespace Kavri {
void AddDailyChallengeSamples(Samples& samples);
}

namespace Kavri::DailyChallenge {

namespace {

/// The version whose home screen opens on the Daily tab after a day is won, with no popup of the chain.
constexpr int kVersionBackToCalendar = 4;

engine::Routine BackToCalendarAfterAWin(std::shared_ptr<HomePass> pass) {
    if (IDataExt::Game().verDailyChallenge != kVersionBackToCalendar ||
        IDataExt::GamePlay()->levelDailyChallengeJustCompleted < 1)
        co_return;
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->ShowDailyChallenge();
    pass->End();
}

}  // namespace

void DailyChallengeFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.left.push_back(Make<DailyChallengeIconHome>().Inactive());
}

void DailyChallengeFeature::CheckHomeIcons(Node& home) {
    if (const auto icon = home.GetInChildren<DailyChallengeIconHome>(Search::IncludeInactive)) {
        icon->CheckState();
        icon->CheckShowTutorial();
    }
}

void DailyChallengeFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("daily challenge won", BackToCalendarAfterAWin,
              [] { return std::vector<Ref<ScreenUI>>{Screen<PopupDailyChallenge>()}; });
}

std::optional<Layout> DailyChallengeFeature::BuildTabPanel(TabType tab) {
    if (tab != TabType::Daily) return std::nullopt;
    // The calendar opens over this panel, which shows nothing of its own as it slides away.
    return Group(kit::NightSky()).Stretch().Named("Daily");
}

void DailyChallengeFeature::OnTabChosen(TabType tab, ScreenUI& home) {
    if (tab != TabType::Daily) return;
    const Ref<PopupDailyChallenge> calendar = Screen<PopupDailyChallenge>();
    if (!calendar) return;
    calendar->Show();
    // The calendar lies over the Daily panel; closing it goes back home rather than to an empty panel.
    const auto subscription = std::make_shared<uint64_t>(0);
    *subscription = calendar->onHideDone.Subscribe(home, [calendar, subscription] {
        calendar->onHideDone.Cancel(*subscription);
        if (IDataExt::Game().hybrid.currentTab != TabType::Daily) return;
        if (const Ref<ScreenMain> main = Screen<ScreenMain>()) main->ShowScreenHome();
    });
}

bool DailyChallengeFeature::IsTabDue(TabType tab, bool /*isRaised*/) {
    if (tab != TabType::Daily) return false;
    const PlayerSecret& player = IDataExt::PlayerData();
    return IDataExt::Game().isHaveDailyChallenge && player.level >= DailyChallengeConfig::Current().levelUnlock &&
           (player.Part<DailyChallengeRecord>().IsHaveUnclaimedReward() ||
            !SequenceHelper::Contains(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays,
                                      Time::Now().Day()));
}

void DailyChallengeFeature::OnDailyChallengeOver(bool isVictory) {
    // The day is booked once, and not at all once its month is over.
    OnGameDailyChallengeOver(isVictory);
}

void DailyChallengeFeature::AddSamples(std::vector<Sample>& samples) {
    AddDailyChallengeSamples(samples);
}

}  // namespace Kavri::DailyChallenge
