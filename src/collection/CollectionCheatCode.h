#pragma once

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

/// The collection's entries on the testers' panel: cards drawn, an album completed, and the collection emptied.
class CollectionCheatCode {
public:
    static void AddCheatCode(_KavriModules::CheatCode& panel);
};

}  // namespace Kavri
