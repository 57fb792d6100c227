// A player at home with the chain's popups closed, for the leaderboards' scenarios.
#pragma once

#include "support/Scenario.h"

namespace Kavri {

class LeaderboardScenario : public Scenario {
protected:
    /// Starts the player on this level at home, and closes whatever the home chain opens.
    void GoHome(int level) {
        StartAndGoHome(level);
        WaitUntil([this] { return Shows("ScreenMain"); });
        CloseHomePopups();
    }

    void CloseHomePopups() {
        int quiet = 0;
        for (int i = 0; i < 40 && quiet < 3; ++i) {
            Wait(0.5);
            bool isAlone = true;
            for (const base::Json& screen : Do("screen")["screens"].AsArray()) {
                const std::string name = screen.AsString();
                if (name == "ScreenMain") continue;
                isAlone = false;
                if (CanTap(name + "/Close")) Tap(name + "/Close");
            }
            quiet = isAlone ? quiet + 1 : 0;
        }
    }
};

}  // namespace Kavri
