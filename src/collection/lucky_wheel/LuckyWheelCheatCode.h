#pragma once

namespace Kavri {

/// The wheel's entries on the testers' panel: EXP, energy, a forced slot and the time left.
class LuckyWheelCheatCode {
public:
    static void AddCheatCode();
};

}  // namespace Kavri
