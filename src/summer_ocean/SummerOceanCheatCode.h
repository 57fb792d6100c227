#pragma once

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

/// The dig event's entries on the testers' panel: its shovels, its stage, a reset and a stage completed at once.
class SummerOceanCheatCode {
public:
    static void AddCheatCode(_KavriModules::CheatCode& panel);
};

}  // namespace Kavri
