// The leaderboards' popups, as the gallery shows them.
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/league/PopupLeaderboardReward.h"
#include "leaderboards/league/PopupLeaderboardV2.h"
#include "leaderboards/online/LeaderboardSession.h"
#include "leaderboards/online/LocalLeaderboardBackend.h"
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "leaderboards/tier_board/PopupFakeLeaderboardEndgame.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {
namespace {

constexpr int kLevel = 60;

/// Past the boards' unlock levels, with no streak ladder to open over them at home.
void PrepareLevel() {
    IDataExt::PlayerData().level = kLevel;
    IDataExt::Game().isHaveWinstreak = false;
}

// ShowLeaderboard calls this as well, because the weekly samples prepare only the level.
void TurnOn() {
    IDataExt::Game().isHaveLeaderboard = true;
}

/// Other players at the online board, some of them of the player's country.
void FillTheOnlineBoard() {
    const Ref<Online::LeaderboardSession> session = Controllers::Get<Online::LeaderboardSession>();
    // Made-up entries can go only into the local backend. With no session, or with another
    // backend, the cast leaves null, and the board is neither filled nor logged in to.
    auto* backend = session ? dynamic_cast<Online::LocalLeaderboardBackend*>(&session->Backend()) : nullptr;
    if (!backend) return;
    const char* names[] = {"Søren", "Hana", "Mateo", "ゆいな", "Chloé", "Björn", "Thi Mai", "Zoltán", "Aiko", "Rafael"};
    for (int i = 0; i < 40; ++i) {
        std::optional<std::string> name;
        // Rows 3, 10, 17, 24, 31 and 38 go in without a name, to show how such a row looks. The
        // others add their number, so row 12 is "Mateo12" and repeated names stay distinct.
        if (i % 7 != 3) name = fmt::format("{}{}", names[i % std::size(names)], i);
        // Scores fall in steps of 20 from 900 to 120, so there are no ties. The first number of
        // the pair is 0 for every third row and otherwise equals the second: row 6 gets "0|6", row
        // 7 gets "7|7".
        backend->AddEntry("FizzoraScore", fmt::format("SAMPLE{:04}", i), name, 900 - i * 20,
                          fmt::format("{}|{}", i % 3 == 0 ? 0 : i % 9, i % 9));
    }
    // Comes last, so that the entries are in the backend when the login runs.
    session->Login();
}

/// The other players are there before the scene is entered, as they would be on a server.
void PrepareTheOnlineBoard() {
    PrepareLevel();
    TurnOn();
    FillTheOnlineBoard();
}

void ShowLeaderboard(TypeRank tab) {
    TurnOn();
    const Ref<PopupLeaderboardV2> popup = Screen<PopupLeaderboardV2>();
    popup->Show();
    // The weekly samples select nothing and show the tab that the popup opens on.
    if (tab != TypeRank::Weekly) popup->SelectTab(tab);
}

void ShowResult(int position) {
    const Ref<LeaderboardControllerV2> controller = Controllers::Get<LeaderboardControllerV2>();
    std::optional<std::vector<LeaderboardResourceReward>> rewards;
    // Without a bundle for the place, `rewards` stays unset, which is not the same as an empty
    // list.
    if (const LeaderboardRewardBundle* bundle = controller->config->GetWeeklyRewardBundle(position)) {
        // Copies the list, so that the move below empties the copy and not the config's bundle.
        rewards = bundle->rewards;
    }
    const Ref<PopupLeaderboardReward> popup = Screen<PopupLeaderboardReward>();
    // Trophies drop by one per place and stop at 3: place 0 has 42, place 3 has 39, and place 120
    // has 3 rather than -78.
    popup->Init({.position = position, .trophy = std::max(3, 42 - position), .rewards = std::move(rewards)});
    popup->Show();
}

void ShowTiers(std::optional<FakeLeaderboard::TypeRank> tab,
               std::optional<FakeLeaderboard::PopupFakeLeaderboard::PopupType> panel) {
    const auto popup = Screen<FakeLeaderboard::PopupFakeLeaderboard>();
    popup->Show();
    // An unset tab or panel leaves what the popup itself opens with. Both are applied after Show,
    // the tab first.
    if (tab) popup->SelectTab(*tab);
    if (panel) popup->SetPopupType(*panel);
}

/// The end-of-level panel by itself, doing what `show` asks of it.
void ExhibitEndgame(const std::function<void(FakeLeaderboard::PopupFakeLeaderboardEndgame&)>& show) {
    Ref<FakeLeaderboard::PopupFakeLeaderboardEndgame> panel;
    // Bind fills `panel` as the exhibit is built, so this must come before `show` dereferences it.
    Gallery::Exhibit(Make<FakeLeaderboard::PopupFakeLeaderboardEndgame>().Bind(panel));
    show(*panel);
}

}  // namespace

// LeaderboardsFeature.cpp declares this function itself instead of including a header, so a change
// of signature has to be made there too.
void AddLeaderboardSamples(std::vector<Sample>& samples) {
    using FakeLeaderboard::PopupFakeLeaderboard;
    samples.push_back(
        {.name = "PopupLeaderboardV2", .show = [] { ShowLeaderboard(TypeRank::Weekly); }, .prepare = PrepareLevel});
    samples.push_back({.name = "PopupLeaderboardV2.World",
                       .show = [] { ShowLeaderboard(TypeRank::World); },
                       .prepare = PrepareTheOnlineBoard,
                       .seconds = 2.5f});
    samples.push_back({.name = "PopupLeaderboardV2.Country",
                       .show = [] { ShowLeaderboard(TypeRank::Country); },
                       .prepare = PrepareTheOnlineBoard,
                       .seconds = 2.5f});
    // Only the level differs from the first sample's setup: ShowLeaderboard still switches the
    // leaderboard on, so the lock shown comes from the level.
    samples.push_back({.name = "PopupLeaderboardV2.Locked",
                       .show = [] { ShowLeaderboard(TypeRank::Weekly); },
                       .prepare = [] { IDataExt::PlayerData().level = 5; }});
    samples.push_back({.name = "PopupLeaderboardReward", .show = [] { ShowResult(0); }, .prepare = PrepareLevel});
    // ShowResult takes a place counted from 0, so 3 is the fourth place.
    samples.push_back(
        {.name = "PopupLeaderboardReward.Place4", .show = [] { ShowResult(3); }, .prepare = PrepareLevel});
    // Shows no reward as long as no configured bundle reaches place 120. Validate demands cover
    // only for places 0 to 9.
    samples.push_back(
        {.name = "PopupLeaderboardReward.NoReward", .show = [] { ShowResult(120); }, .prepare = PrepareLevel});
    // The tier board samples go through ShowTiers, which does not set the switch that TurnOn sets.
    samples.push_back({.name = "PopupFakeLeaderboard",
                       .show = [] { ShowTiers(std::nullopt, std::nullopt); },
                       .prepare = PrepareLevel});
    samples.push_back({.name = "PopupFakeLeaderboard.World",
                       .show = [] { ShowTiers(FakeLeaderboard::TypeRank::World, std::nullopt); },
                       .prepare = PrepareLevel});
    samples.push_back({.name = "PopupFakeLeaderboard.Country",
                       .show = [] { ShowTiers(FakeLeaderboard::TypeRank::Country, std::nullopt); },
                       .prepare = PrepareLevel});
    samples.push_back({.name = "PopupFakeLeaderboard.MyRank",
                       .show = [] { ShowTiers(std::nullopt, PopupFakeLeaderboard::PopupType::UserInfor); },
                       .prepare = PrepareLevel});
    samples.push_back({.name = "PopupFakeLeaderboard.Rename",
                       .show = [] { ShowTiers(std::nullopt, PopupFakeLeaderboard::PopupType::UserNameEdit); },
                       .prepare = PrepareLevel});
    // The endgame samples build their panel through the gallery instead of fetching it with
    // Screen, and each calls a different method on it.
    samples.push_back({.name = "PopupFakeLeaderboardEndgame",
                       .show = [] { ExhibitEndgame([](auto& panel) { panel.ShowWinTrophy(2); }); },
                       .prepare = PrepareLevel});
    samples.push_back({.name = "PopupFakeLeaderboardEndgame.Rank",
                       .show = [] { ExhibitEndgame([](auto& panel) { panel.ShowRank(true); }); },
                       .prepare = PrepareLevel});
    samples.push_back({.name = "PopupFakeLeaderboardEndgame.Rankup",
                       .show = [] { ExhibitEndgame([](auto& panel) { panel.ShowRankup(true, true); }); },
                       .prepare = PrepareLevel,
                       .seconds = 2.2f});
    samples.push_back({.name = "PopupFakeLeaderboard.Locked",
                       .show = [] { ShowTiers(std::nullopt, std::nullopt); },
                       .prepare = [] { IDataExt::PlayerData().level = 5; }});
}

}  // namespace Kavri
