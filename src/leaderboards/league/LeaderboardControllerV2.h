#pragma once

#include <memory>
#include <optional>

#include "core/framework/BaseController.h"
#include "leaderboards/LeaderboardConfigV2.h"
#include "leaderboards/league/LeaderboardDataSaveV2.h"
#include "leaderboards/online/LeaderboardService.h"

namespace Kavri {

/// The weekly league against 199 bots, counted down to its deadline and turned into a result with rewards, and the
/// online world and country boards behind the same popup.
class LeaderboardControllerV2 : public BaseController {
public:
    using FetchCallback = std::function<void(const LeagueRows& rows, bool isSuccess)>;

    LeaderboardControllerV2();

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPause) override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    void InitDataOnStartApp();
    void CalcTimeRemaining();
    /// At every show of the home screen: a week that has ended is booked, and once a run the bots earn.
    void CheckNewWeek();
    /// The player's place in the week, as a result that the home screen shows.
    void InitLeaderboardReward();
    void ResetDataWeekly();
    void FakeEarnTrophy();
    LeagueRows WeekList();
    bool IsWeeklyOn() const { return config && config->enableWeekly; }
    /// The league exists and the feature is on: wins count in it.
    bool HasLeague() const { return IsWeeklyOn() && dataSave.has_value(); }
    void TestShowReward();

    // The online boards.
    void SubmitInitialScore();
    void PushScoreToPlayFab(int score, std::function<void()> onSuccess = {});
    /// Calls `callback` with the rows and whether they came; with the feature off it calls nothing.
    void FetchLeaderboard(FetchCallback callback, bool forceRefresh = false, std::function<void()> onAllDataReady = {});
    LeagueRows WorldList();
    LeagueRows CountryList();
    void RefreshSelfInfo();
    Online::LeaderboardService& Service() { return *_leaderboardService; }

    /// The player's country, detected once per install.
    static int GetPersistentCountryID();
    /// From the device's region, else its language.
    static int GetCurrentCountryID();

    std::shared_ptr<const LeaderboardConfigV2> config;
    std::optional<LeaderboardDataSaveV2> dataSave;
    /// A float would lose the frames' time a few days before the deadline.
    double secUntilReset = 0;
    bool earnedTrophy = false;
    bool lostFocus = false;
    bool isRunningTime = false;
    int testPosition = 1;

private:
    static constexpr double kNoWeek = 999999;
    static constexpr int kLeagueSize = 200;
    static constexpr int kDaysInWeek = 7;

    /// The result waiting in the record, in the popup, now.
    void ShowPendingResult();
    void StartNewWeek();

    std::unique_ptr<Online::LeaderboardService> _leaderboardService;
    LeagueRows _lastLoadedList;
};

}  // namespace Kavri
