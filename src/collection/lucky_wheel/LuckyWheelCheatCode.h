#pragma once

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

/// The wheel's entries on the testers' panel: EXP, energy, a forced slot and the time left.
class LuckyWheelCheatCode {
public:
    static void AddCheatCode(_KavriModules::CheatCode& panel);
};

}  // namespace Kavri
