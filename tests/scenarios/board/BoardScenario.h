// Playing a level by tapping its tubes, as a player would: the moves come from the solver, through the driver.
#pragma once

#include <functional>
#include <string>

#include "support/Scenario.h"

namespace Kavri {
class Bottle;
struct Game;
}  // namespace Kavri

class BoardScenario : public Scenario {
protected:
    /// How a shipped level file is played: its mode and switches follow from its name.
    struct LevelFile {
        std::string name;
    };

    /// Starts the game for a player past the first levels' tutorial who has met every obstacle, and waits for the
    /// first board.
    void StartPlayer(int level = 31);
    /// Plays this file next, with the switches that its kind of level needs, and waits until the board is at rest.
    void PlayFile(const std::string& name);
    /// Plays the player's level of this number next, in the file that the level choice picks for it under the
    /// switches in force, past the last designed level looped and made harder as a player meets it.
    void PlayLevel(int level);
    /// Starts the level of the player's level number.
    void StartLevel();
    /// Closes whatever the home screen shows over its play button, and taps it.
    void PlayFromHome();

    base::Json Board() { return Do("board"); }
    /// That file's board is up, and not yet won or lost.
    bool IsPlaying(const std::string& file);
    void WaitUntilReady(double limitSeconds = 30);
    /// The tube's tap point.
    base::Vec2 TubeAt(int id);
    void TapTube(int id);

    /// Solves and taps until the level is won. With `fast`, each tap comes as soon as the game takes it rather than
    /// when the board is at rest. Returns the number of pours.
    int WinBySolver(bool fast = false);
    /// Whether "GamePlay.LEVEL_WIN" has been raised since the last call.
    bool HeardWin();

private:
    /// Leaves the level that is won, or the one under way, for the next, and waits until `isUp` holds of it and its
    /// board is at rest.
    void PlayNext(const std::function<bool()>& isUp);
    /// Whether a tap at the tube's tap point lands on it, and not on the board behind a tube that is still popping in.
    bool IsUnderTap(const Kavri::Bottle& bottle);
    bool TakesPour(int from, int to);
    std::string m_Heard;
};
