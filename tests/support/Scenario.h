#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "harness/Harness.h"
#include "support/TemporaryFolder.h"

/// A test that plays the game on a data folder of its own. Change `options` if need be, then call Start().
class Scenario : public testing::Test {
protected:
    Scenario();

    void Start();
    /// A device and a world with nothing in it, for a test that builds its own scene.
    void StartEmpty();
    /// Quits as a player does, and starts again on the same folder once the calendar has moved on by `away`.
    void Restart(base::TimeSpan away = {});
    /// The same without quitting: whatever was not flushed is lost.
    void KillAndRestart(base::TimeSpan away = {});
    /// Waits until the game has read the player's save.
    void WaitUntilSaveLoaded();
    /// Lays these over the shipped remote values, from the next start on.
    void SetRemote(const base::Json& values);

    /// Runs a driver command. One that is not answered "ok" ends the test as failed.
    base::Json Do(std::string_view line);
    void Wait(double seconds) { harness->Wait(seconds); }
    /// Ends the test as failed if the condition has not come to hold in that time.
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    void Tap(std::string_view pathEnd) { harness->Tap(pathEnd); }
    /// Waits for the button to come within reach first.
    void TapWhenReady(std::string_view pathEnd, double limitSeconds = 30);

    bool CanTap(std::string_view pathEnd) const;
    /// Whether any visible text contains this.
    bool ShowsText(std::string_view text) const;
    /// Whether a screen or popup whose class name contains this shows.
    bool Shows(std::string_view screen);
    /// The name of the scene: "Main" at home, "Game" in a level.
    std::string Scene();

    /// Marks every obstacle as introduced to the player, as for one who has played up to the levels that hold them.
    void MeetEveryObstacle();
    /// The day's bonus, which opens at home from its level, stays shut for as long as the test runs. The two starts
    /// below do this.
    void SkipTheDailyBonus();
    /// Starts a player who has reached this level and met the obstacles on the way, merging `record` into their record
    /// too, and lets the home screen come up after a restart.
    void StartOnLevel(int level, std::string_view record = "{}");
    /// Starts a player on this level, who has a name and is offered no starter pack, and sends them home.
    void StartAndGoHome(int level);
    /// Starts the player's level and waits until its board takes taps.
    void EnterLevel();
    /// A level's board is up, takes taps and nothing on it moves.
    bool IsBoardReady();
    /// The tubes that carry this kind, or that do not when `kind` starts with '!'; all of them for "".
    std::vector<base::Json> Tubes(std::string_view kind = "");
    /// Taps a tube, or anything else the driver gives an `x` and `y`.
    void TapAt(const base::Json& item);
    /// Taps the solver's moves, at most `most` of them, each tap once the board is ready; stops at the win screen.
    void TapSolversMoves(std::size_t most = std::numeric_limits<std::size_t>::max());

    base::Json Player();
    /// The player's count of a resource: "Gold", "Live", "Undo" and so on.
    int Stock(std::string_view resource);
    int Gold() { return Stock("Gold"); }

    TemporaryFolder folder;
    drive::HarnessOptions options;
    std::optional<drive::Harness> harness;
};
