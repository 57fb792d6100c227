#pragma once

#include <gtest/gtest.h>

#include <optional>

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

    TemporaryFolder folder;
    drive::HarnessOptions options;
    std::optional<drive::Harness> harness;
};
