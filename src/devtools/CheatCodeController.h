#pragma once

#include "core/Kavri.h"

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

/// The game's own commands on the testers' panel, then every feature's, and the desktop keys of an authoring run.
/// Nothing here acts unless a tester does.
class CheatCodeController : public BaseController {
public:
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// Empties the records of the player's progress and quits without saving; the A/B assignment, the card albums,
    /// the dig event, the simulated boards and every plain key survive.
    static void ResetProgressKeepingAb();
    /// The desktop keys' work for one key, by its SDL name; false when the key means nothing here.
    bool OnKey(std::string_view key);

    /// Game time runs slowly: the S key.
    bool isTimeScale = false;

private:
    // CheatCodeEntries.cpp
    static void AddLevelEntries(_KavriModules::CheatCode& panel);
    static void AddHapticsEntries(_KavriModules::CheatCode& panel);
    static void AddResourceEntries(_KavriModules::CheatCode& panel);
    static void AddDailyChallengeEntries(_KavriModules::CheatCode& panel);
    static void AddPlayEntries(_KavriModules::CheatCode& panel);
    static void AddServiceEntries(_KavriModules::CheatCode& panel);

    void ListenToPanel(_KavriModules::CheatCode& panel);
};

}  // namespace Kavri
