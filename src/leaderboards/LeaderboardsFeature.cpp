#include "leaderboards/LeaderboardsFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventList.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/league/PopupLeaderboardReward.h"
#include "leaderboards/league/PopupLeaderboardV2.h"
#include "leaderboards/online/LeaderboardSession.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopupProfile.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/Closed.h"

namespace Kavri {
void AddLeaderboardSamples(std::vector<Sample>& samples);

using FakeLeaderboard::FakeLeaderboardController;

namespace {

/// A player who reaches the leaderboard without a name is asked for one, which ends the pass.
engine::Routine AskForAName(std::shared_ptr<HomePass> pass) {
    const Ref<LeaderboardControllerV2> controller = Controllers::Get<LeaderboardControllerV2>();
    const PlayerSecret& player = IDataExt::PlayerData();
    if (!IDataExt::Game().isHaveLeaderboard || !controller || player.level < controller->config->levelUnlock ||
        player.hasSetProfileName) {
        co_return;
    }
    pass->End();
    const Ref<PopupProfile> profile = Screen<PopupProfile>();
    if (!profile) co_return;
    profile->Show();
    pass->Shows();
    co_await Closed(profile);
}

/// A week ended and not yet shown opens its result; the pass goes on once the result and the reveal of its rewards
/// have closed, so that no later popup opens over them.
engine::Routine ShowTheWeeksResult(std::shared_ptr<HomePass> pass) {
    const Ref<LeaderboardControllerV2> controller = Controllers::Get<LeaderboardControllerV2>();
    std::optional<LeaderboardResult>& result = PlayerPart<WeeklyLeagueRecord>().leaderboardResult;
    const Ref<PopupLeaderboardReward> popup = Screen<PopupLeaderboardReward>();
    if (!IDataExt::Game().isHaveLeaderboard || !controller || !controller->IsWeeklyOn() || !result || !popup) {
        co_return;
    }
    popup->Init(*result);
    popup->Show();
    result.reset();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    pass->Shows();
    co_await Closed(popup);
    // A claim hides the result as the reveal opens.
    if (const Ref<PopupRewardItem> reveal = Screen<PopupRewardItem>(); reveal && reveal->IsShow()) {
        co_await Closed(reveal);
    }
}

}  // namespace

void LeaderboardsFeature::OnGameOver(bool isVictory) {
    if (!isVictory || !IDataExt::Game().isHaveLeaderboard) return;
    WeeklyLeagueRecord& league = PlayerPart<WeeklyLeagueRecord>();
    const Ref<LeaderboardControllerV2> controller = Controllers::Get<LeaderboardControllerV2>();
    if (controller && controller->HasLeague()) {
        // The level has risen already: the trophy counts when the level won was past the unlock.
        if (IDataExt::PlayerData().level - 1 >= controller->config->levelUnlock)
            controller->dataSave->AddWeeklyTrophy();
        controller->dataSave->UpdateSelfTrophy();
    }
    // The win that reaches the unlock level shows the board at home.
    if (league.IsJustUnlockedLeaderboard()) {
        league.showLeaderboard = true;
        if (const Ref<Online::LeaderboardSession> session = Controllers::Get<Online::LeaderboardSession>()) {
            session->Login();
        }
    }
}

std::optional<TabType> LeaderboardsFeature::TakeTabToOpen() {
    WeeklyLeagueRecord& league = PlayerPart<WeeklyLeagueRecord>();
    if (!league.showLeaderboard) return std::nullopt;
    league.showLeaderboard = false;
    return TabType::Leaderboard;
}

std::optional<Layout> LeaderboardsFeature::BuildTabPanel(TabType tab) {
    if (tab != TabType::Leaderboard) return std::nullopt;
    // The leaderboard opens over this panel, which shows nothing of its own as it slides away.
    return Group(kit::NightSky()).Stretch().Named("Leaderboard");
}

void LeaderboardsFeature::OnTabChosen(TabType tab, ScreenUI& home) {
    if (tab != TabType::Leaderboard) return;
    const Ref<PopupLeaderboardV2> popup = Screen<PopupLeaderboardV2>();
    if (!popup) return;
    popup->Show();
    // Closing it goes back home rather than to an empty panel.
    const auto subscription = std::make_shared<uint64_t>(0);
    *subscription = popup->onHideDone.Subscribe(home, [popup, subscription] {
        popup->onHideDone.Cancel(*subscription);
        if (IDataExt::Game().hybrid.currentTab != TabType::Leaderboard) return;
        if (const Ref<ScreenMain> main = Screen<ScreenMain>()) main->ShowScreenHome();
    });
}

void LeaderboardsFeature::OnHomeShowing() {
    if (!IDataExt::Game().isHaveLeaderboard) return;
    const Ref<LeaderboardControllerV2> controller = Controllers::Get<LeaderboardControllerV2>();
    // A result that this finds waits for its step of the chain.
    if (controller) controller->CheckNewWeek();
}

void LeaderboardsFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("weekly result", ShowTheWeeksResult, [] {
        return std::vector<Ref<ScreenUI>>{Screen<PopupLeaderboardReward>(), Screen<PopupRewardItem>()};
    });
    steps.Add("profile name", AskForAName, [] { return std::vector<Ref<ScreenUI>>{Screen<PopupProfile>()}; });
}

void LeaderboardsFeature::OnWinScreenShown(ScreenLevelWin& /*screen*/) {
    const Ref<FakeLeaderboardController> board = Controllers::Get<FakeLeaderboardController>();
    if (board && board->IsUnlocked()) board->AddRankLevel(1);
}

void LeaderboardsFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<Online::LeaderboardSession>());
    controllers.push_back(Make<LeaderboardControllerV2>());
    controllers.push_back(Make<FakeLeaderboardController>());
}

void LeaderboardsFeature::AddSamples(std::vector<Sample>& samples) {
    AddLeaderboardSamples(samples);
}

}  // namespace Kavri
