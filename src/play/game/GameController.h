#pragma once

#include <vector>

#include "core/framework/BaseController.h"

namespace Kavri {

/// The flow of the game around the board: its start-up, the start, end and continue of a level, going home, lives
/// over time and the remote values. It lives in the scene "Service" for the whole run and decides nothing on the
/// board; it reacts to the events that start, end and leave a level and keeps the books around them.
class GameController : public BaseController {
public:
    /// Once, on the first frame: brings the player's record up to date, shows the loading cover and, half a second
    /// later, goes home or, in the tutorial, straight into a level.
    void BehaviourStart() override;

    /// What the start-up cover's callback raises.
    static void GoToFirstScreen();

    /// Levels whose start is also reported as "play_level_{0}", and the other lists that the attribution events are
    /// filled from at start. Empty without that configuration.
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> ListEventInterAdjust;
    std::vector<int> m_ListLevelCompleteAdjust;

private:
    /// The seconds that the cover stays up at start-up before the first screen is asked for.
    static constexpr double kStartCoverSeconds = 0.5;

    /// The remaining-play report goes out this often, in real time.
    static constexpr double kSecondsBetweenRemainPlay = 30;

    void CheckWinStreakOnStart();
    Routine IE_RemainPlayHybrid();
};

}  // namespace Kavri
