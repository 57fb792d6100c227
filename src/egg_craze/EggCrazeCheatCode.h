#pragma once

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

/// The egg event's entries on the testers' panel: its tickets, a reset and a milestone's claim.
class EggCrazeCheatCode {
public:
    static void AddCheatCode(_KavriModules::CheatCode& panel);
};

}  // namespace Kavri
