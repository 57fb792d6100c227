#pragma once

#include "core/framework/BaseController.h"
#include "leaderboards/tier_board/FakeLeaderboardDataSave.h"

namespace Kavri::FakeLeaderboard {

class FakeLeaderboardCellView;
class PopupFakeLeaderboardEndgame;

/// The simulated tier board: bots that the device grows by itself, a trophy per won level from the unlock level on,
/// and the tier that the player's all-time trophies reach. Its board is stored on pause and quit; the player's row is
/// in the player's record, which every save writes.
class FakeLeaderboardController : public BaseController {
public:
    static constexpr std::string_view FAKE_LB_DATA_SAVE = "FakeLeaderboardController.FAKE_LB_DATA_SAVE";

    FakeLeaderboardController();

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

    /// Adds to the player's all-time and weekly trophies.
    void AddRankLevel(int numberRankUp);
    /// A new week: the weekly bots and the player's weekly trophies start again.
    void ResetDataWeekly();
    /// The tier of a row's all-time trophies; of the player's for none.
    LeaderboardRankData UserRank(const FakeLeaderboardUserData* userDataRank = nullptr) const;
    int UserPosition(TypeRank typeDataRank) const;
    LeaderboardRankData TrophyToRank(int trophy) const { return dataConfig->TrophyToRank(trophy); }
    const NationalData* NationalByID(int id) const { return dataConfig->NationalByID(id); }
    /// A name of spaces alone changes nothing; any other is kept as typed.
    void UpdateUsername(const std::string& userName);
    bool IsUnlocked() const;
    /// The player's row, as the Weekly view shows it.
    void UpdateMyUserCellView(FakeLeaderboardCellView& cell) const;
    /// From the system language.
    static int GetCurrentCountryID();

    /// Earns a won level's trophies, by the rule of TrophiesForLevel, into the all-time count only.
    int AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode);
    /// Earns them and shows on the panel what they did: nothing, the trophies, or a climb.
    void ShowLeaderBoardPanelEndGame(PopupFakeLeaderboardEndgame& panel, bool isBonusLevel, bool isBlindMode,
                                     bool isDailyMode);

    /// Writes the board to the encrypting store and flushes.
    void Save();

    std::shared_ptr<FakeLeaderboardDataSave> leaderDataSave;
    std::shared_ptr<const FakeLeaderboardDataConfig> dataConfig;

private:
    void Load();
    void GrowOncePerDay();
};

}  // namespace Kavri::FakeLeaderboard
