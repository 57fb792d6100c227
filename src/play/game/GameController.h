#pragma once

#include <vector>

#include "core/framework/BaseController.h"

namespace Kavri {

struct LevelConfig;
struct LifeConfig;

/// The flow of the game around the board: its start-up, the start, end and continue of a level, going home, lives
/// over time and the remote values. It lives in the scene "Service" for the whole run and decides nothing on the
/// board; it reacts to the events that start, end and leave a level and keeps the books around them.
///
/// Its duties are spread over files: GameControllerStart.cpp, GameControllerLevel.cpp (start, end, continue, home),
/// GameControllerLives.cpp and GameControllerRemote.cpp.
class GameController : public BaseController {
public:
    /// Once, on the first frame: brings the player's record up to date, shows the loading cover and, half a second
    /// later, goes home or, in the tutorial, straight into a level.
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// What the start-up cover's callback raises.
    static void GoToFirstScreen();

    // ---- Levels
    void OnNewGame();
    void OnNewGameDailyChallenge();
    /// The books of a normal level's end, in their order.
    void OnGameOver(bool isVictory);
    void OnGameDailyChallengeOver(bool isVictory);
    void PushPlayLevelEvent();
    /// Whether the start of this level is also reported as "play_level_{0}": 1 to 9, 10, 20 ... 90, 100, 200 ...
    static bool IsRoundLevel(int level);
    void SetupPrefabs();
    void TryUnlockEndlessPortal();

    // ---- Lives
    /// On every "Service.COUNT_ONE_SEC".
    void UpdateTimeLifePerSec();
    /// The lives and unlimited-lives time earned while the game was closed or paused.
    void UpdateTimeLeftApplicationResume();
    static const Kavri::LifeConfig& m_LifeConfig();

    // ---- Remote values
    void LoadRemoteConfig();
    void OnLoadRemoteConfig();
    void OnLoadApplyABRemote();
    void OnLoadSFAVer();
    void OnLoadSFAv6();
    void OnLoadSFAv8();
    void OnLoadNewColor();
    void OnLoadBanner();
    void OnLoadIceAnim();
    void OnLoadPopupHelperRemote();
    void OnLoadLoopV8();
    void OnLoadLevelV18();

    // ---- The level lists of the package, each read once
    static const Kavri::LevelConfig& LevelConfig();
    static const Kavri::LevelConfig& LevelConfig_LoopV8();
    static const Kavri::LevelConfig& LevelConfig_v14();
    static const Kavri::LevelConfig& LevelConfig_v16();
    static const Kavri::LevelConfig& LevelConfig_v18();
    /// Game's entries of the level list for the player's level.
    static void ResetLevelModel();

    /// Levels whose start is also reported as "play_level_{0}", and the other lists that the attribution events are
    /// filled from at start. Empty without that configuration.
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> ListEventInterAdjust;
    std::vector<int> m_ListLevelCompleteAdjust;

    bool m_IsUpdateTimeResume = false;
    bool m_IsPlayWithUnlimitedLives = false;
    /// An interstitial-timing record of version 6 or 8 has been read: the list of versions is not read again.
    bool m_isLoadedSfaVer = false;

private:
    /// The seconds that the cover stays up at start-up before the first screen is asked for.
    static constexpr double kStartCoverSeconds = 0.5;

    /// The remaining-play report goes out this often, in real time.
    static constexpr double kSecondsBetweenRemainPlay = 30;

    void CheckWinStreakOnStart();
    /// Reports, every 30 s of real time, that the player is still playing.
    Routine CheckEvery30SecondsRoutine();
    void PerformCheck();
    void OnLevelWin();
    void OnLevelLose();
    void OnLevelContinue();
    void OnGoHome(const EventParam& param);
    void OnRemoteConfigLoaded();
    void ApplyTimingVariant();
    void LoadLevelAndFeatureRecords();
    static void StopPlayTime();
};

}  // namespace Kavri
