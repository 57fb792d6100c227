/*
 * Runs the weekly league's clock: it restores or builds the league at start, counts down to the
 * deadline, books the player's place when the week ends and then builds the next league. A week
 * can be closed by the frame countdown or by the home screen's check, and both book the result
 * before starting the new week, because the rebuild replaces the rows that the result is read
 * from. The deadline, result, ranks and bot profiles all live in the player's record, so changes
 * are followed by a SAVE_DATA event. It also gives the bots their trophies and detects the
 * player's country.
 */
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "core/framework/EventList.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/RandomHelper.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/league/PopupLeaderboardReward.h"
#include "leaderboards/online/LeaderboardSession.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

WeeklyLeagueRecord& League() {
    return PlayerPart<WeeklyLeagueRecord>();
}

/// The week's deadline, which the tier board's week shares.
int64_t& EndOfWeek() {
    return PlayerPart<SimulatedBoardRecord>().tickTimeEndWeek;
}

/// Region codes by country id.
constexpr std::pair<std::string_view, int> kRegions[] = {{"US", 0}, {"RU", 1}, {"IN", 2}, {"BR", 3}, {"ID", 4},
                                                         {"DE", 5}, {"FR", 6}, {"JP", 7}, {"GB", 8}, {"UK", 8}};
// Consulted only when no region code matches. These names must match exactly, whereas the region
// is put in upper case before its comparison.
constexpr std::pair<std::string_view, int> kLanguages[] = {{"Russian", 1}, {"Portuguese", 3}, {"Indonesian", 4},
                                                           {"German", 5},  {"French", 6},     {"Japanese", 7}};

/// Whole calendar days from the date of `from` to the date of `to`.
int DaysBetween(base::DateTime from, base::DateTime to) {
    // Both times are cut to midnight first, so 23:59 to 00:01 counts as 1 day, and 00:01 to 23:59
    // on one date as 0. A clock that was set back gives a negative number.
    return static_cast<int>((to.Date() - from.Date()).TotalDays());
}

}  // namespace

LeaderboardControllerV2::LeaderboardControllerV2()
    : config(AuthoredShared<LeaderboardConfigV2>(LeaderboardConfigV2::kFile)),
      _leaderboardService(std::make_unique<Online::LeaderboardService>(this)) {}

void LeaderboardControllerV2::BehaviourAwake() {
    InitDataOnStartApp();
}

void LeaderboardControllerV2::InitDataOnStartApp() {
    if (!IsWeeklyOn()) {
        // isRunningTime is left false here, so BehaviourUpdate does not count this placeholder
        // down.
        secUntilReset = kNoWeek;
        return;
    }
    // Zero or less means that no deadline was ever set. A stored deadline is kept even when it has
    // passed: the remaining time then becomes 0, and the next check or frame closes that week.
    if (EndOfWeek() <= 0) EndOfWeek() = Time::Now().AddDays(kDaysInWeek).ticks;
    // The default constructor works on the rows already in the record; the other one replaces them
    // with a new league.
    if (League().fakeWorldList) {
        dataSave.emplace();
    } else {
        dataSave.emplace(kLeagueSize, *config);
    }
    isRunningTime = true;
    CalcTimeRemaining();
}

void LeaderboardControllerV2::CalcTimeRemaining() {
    const int64_t end = EndOfWeek();
    secUntilReset = end <= 0 ? 0 : std::max(0.0, (base::DateTime{end} - Time::Now()).TotalSeconds());
}

void LeaderboardControllerV2::BehaviourUpdate(float deltaTime) {
    if (!Game().isHaveLeaderboard || (config && !config->enableWeekly) || !isRunningTime) return;
    secUntilReset -= deltaTime;
    if (secUntilReset > 0) return;
    // Stops the countdown until the delayed call below has read the new deadline. Otherwise
    // secUntilReset, still at or below 0, would close another week on every following frame.
    isRunningTime = false;
    InitLeaderboardReward();
    const Ref<GamePlayGroup> play = GamePlay();
    // During a level the result stays in the record and waits for a later moment to be shown.
    if (!play || !play->isInGamePlay) ShowPendingResult();
    StartNewWeek();
    After(*this, 1, [this] {
        isRunningTime = true;
        CalcTimeRemaining();
    }).RealTime();
}

void LeaderboardControllerV2::StartNewWeek() {
    ResetDataWeekly();
    EndOfWeek() = Time::Now().AddDays(kDaysInWeek).ticks;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void LeaderboardControllerV2::ShowPendingResult() {
    std::optional<LeaderboardResult>& result = League().leaderboardResult;
    const Ref<PopupLeaderboardReward> popup = Screen<PopupLeaderboardReward>();
    if (!result || !popup) return;
    popup->Init(*result);
    popup->Show();
    // Cleared only after the popup has taken the result, and then saved, so that a restart does
    // not show it again. With no popup the method returns earlier and the result keeps waiting.
    result.reset();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void LeaderboardControllerV2::BehaviourPauseApp(bool isPause) {
    if (!Game().isHaveLeaderboard || (config && !config->enableWeekly)) return;
    if (isPause) {
        lostFocus = true;
    } else if (lostFocus) {
        // Taken again from the clock, since the time spent in the background need not arrive as
        // frame time.
        CalcTimeRemaining();
        lostFocus = false;
    }
}

void LeaderboardControllerV2::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::GamePlay::CHANGE_AVA) RefreshSelfInfo();
}

void LeaderboardControllerV2::CheckNewWeek() {
    if (!IsWeeklyOn()) {
        // With the weekly league off, a visit to the home screen serves to start a login for the
        // online boards instead.
        if (const Ref<Online::LeaderboardSession> session = Controllers::Get<Online::LeaderboardSession>();
            session && !session->IsLoggedIn()) {
            session->Login();
        }
        return;
    }
    if (Time::Now().ticks < EndOfWeek()) {
        base::LogInfo("New week? No");
    } else {
        base::LogInfo("New week? Yes (7 days passed)");
        // A player below the unlock level gets no result and no rank entry, but the new week
        // starts all the same.
        if (League().IsUnlockedLeaderboard()) InitLeaderboardReward();
        StartNewWeek();
        // The countdown would otherwise still run toward the old deadline, and close the new week at once.
        CalcTimeRemaining();
    }
    if (!earnedTrophy) {
        FakeEarnTrophy();
        // Lasts for the run, so that returning to the home screen does not give the bots another
        // draw.
        earnedTrophy = true;
    }
}

void LeaderboardControllerV2::InitLeaderboardReward() {
    if (!dataSave) return;
    // Needed for its side effect: WeekList writes the weekly places into the shared rows, and
    // self->index is read from them below. Without it the index would be that of whichever view
    // numbered the rows last.
    const LeagueRows week = dataSave->WeekList();
    const auto self = dataSave->Self();
    if (!self) return;
    std::optional<std::vector<LeaderboardResourceReward>> rewards;
    // A place without a bundle leaves `rewards` unset, and the result is still stored. Places are
    // counted from 0 here, so the winner is looked up, stored and added to rankRecords as 0.
    if (const LeaderboardRewardBundle* bundle = config->GetWeeklyRewardBundle(self->index)) rewards = bundle->rewards;
    League().leaderboardResult =
        LeaderboardResult{.position = self->index, .trophy = self->trophyWeekly, .rewards = std::move(rewards)};
    League().rankRecords.push_back(self->index);
}

void LeaderboardControllerV2::ResetDataWeekly() {
    // The constructor writes fresh rows and bot profiles into the record, so last week's standings
    // are gone after this line.
    dataSave.emplace(kLeagueSize, *config);
    League().lastTickCheckLeaderboard = Time::Now().ticks;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void LeaderboardControllerV2::FakeEarnTrophy() {
    if (!dataSave) return;
    // Numbers the rows by all-time trophies, which sets the index that GetFakeTrophyEarn gets
    // below. The list is a copy, but its pointers lead to the stored rows, so the trophies added
    // here are kept.
    const LeagueRows world = dataSave->WorldList();
    WeeklyLeagueRecord& league = League();
    const base::DateTime now = Time::Now();
    if (league.fakeBotEarningProfiles) {
        for (FakeBotEarningProfile& profile : *league.fakeBotEarningProfiles) {
            const auto row = std::ranges::find(world, profile.id, [](const auto& r) { return r->id; });
            if (row == world.end()) continue;
            const int days = DaysBetween(base::DateTime{profile.lastTick}, now);
            if (days == 0) {
                const int remaining = profile.earnTodayLimit - profile.earnedToday;
                if (remaining <= 0) continue;
                // Half of the draws give nothing, the others 1 to `remaining`. With a limit of 10
                // and 4 already earned, the bot gains 0 or 1 to 6, so the day's limit is never
                // passed.
                const int gained = RandomHelper::Range(0.0f, 1.0f) > 0.5f ? 0 : RandomHelper::Range(1, remaining + 1);
                (*row)->trophy += gained;
                (*row)->trophyWeekly += gained;
                profile.earnedToday += gained;
            } else if (days > 0) {
                // On a later date the bot first gets what was left of its old budget, unless the
                // week has ended, and then a draw from a new one. With 4 of 10 earned, a new limit
                // of 8 and a draw of 3, it gains 6 + 3 = 9, and earnedToday becomes 3.
                const int leftover = now.ticks < EndOfWeek() ? profile.earnTodayLimit - profile.earnedToday : 0;
                profile.earnTodayLimit = config->GetFakeTrophyEarn((*row)->index);
                const int drawn = RandomHelper::Range(0, profile.earnTodayLimit + 1);
                (*row)->trophy += leftover + drawn;
                (*row)->trophyWeekly += leftover + drawn;
                profile.earnedToday = drawn;
            }
            // Also reached when the clock was set back: the bot gains nothing, but later days are
            // counted from the new date.
            profile.lastTick = now.ticks;
        }
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

LeagueRows LeaderboardControllerV2::WeekList() {
    // With the weekly league off, the rows of the last online fetch stand in for it.
    if (!IsWeeklyOn()) return _lastLoadedList;
    return dataSave ? dataSave->WeekList() : LeagueRows{};
}

int LeaderboardControllerV2::GetPersistentCountryID() {
    WeeklyLeagueRecord& league = League();
    // The record starts at -1, meaning not detected yet. The test includes 0 because that is a
    // real country id.
    if (league.nationalID >= 0) return league.nationalID;
    league.nationalID = GetCurrentCountryID();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    return league.nationalID;
}

// Region "gb" becomes "GB" and gives 8. Region "CH" is not in the table, so the language "German"
// decides and gives 5. When neither matches, the result is 0, the same id as for "US".
int LeaderboardControllerV2::GetCurrentCountryID() {
    const platform::DeviceInfo& device = platform::TheDevice().info;
    std::string region = device.region;
    std::ranges::transform(region, region.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const auto& [code, id] : kRegions) {
        if (region == code) return id;
    }
    for (const auto& [language, id] : kLanguages) {
        if (device.language == language) return id;
    }
    return 0;
}

// Fills the popup directly from testPosition, a place counted from 0, and leaves the stored result
// and the rank history untouched.
void LeaderboardControllerV2::TestShowReward() {
    const Ref<PopupLeaderboardReward> popup = Screen<PopupLeaderboardReward>();
    if (!popup) return;
    std::optional<std::vector<LeaderboardResourceReward>> rewards;
    if (const LeaderboardRewardBundle* bundle = config->GetWeeklyRewardBundle(testPosition)) rewards = bundle->rewards;
    popup->Init({.position = testPosition, .trophy = 9999, .rewards = std::move(rewards)});
    popup->Show();
}

}  // namespace Kavri
