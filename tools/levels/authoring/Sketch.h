// Short ways to write tubes, for the generator and for the levels that are made by hand.
#pragma once

#include <span>
#include <vector>

#include "board/level/LevelData.h"
#include "board/level/LevelFaults.h"

namespace levels {

using Kavri::GiantShape;
using enum Kavri::GiantShape;
using Kavri::HasFloors;
using Kavri::IsVessel;
using Kavri::LayersOf;
using Kavri::SlotsOfFloors;

/// A tube being put together: `Sketch("AbC").Frozen(2)`.
class Sketch {
public:
    /// A letter to a layer, bottom first. A is colour 1; a small letter is a hidden layer.
    Sketch(const char* layers = "");
    explicit Sketch(std::span<const int> colours);

    Sketch& Locked();
    Sketch& Frozen(int bags);
    Sketch& Covered(int colour, int bags);
    Sketch& Blocked();
    Sketch& Tagged(int colour);
    Sketch& Spawning(std::vector<int> pool);
    Sketch& OnTray(int tray);
    Sketch& InLockBox(int lockBox);
    Sketch& WithKey(int lockBox, int slot);
    Sketch& UnderCarpet(int carpet);
    Sketch& Long(int slots);
    Sketch& Giant(int slots, GiantShape shape = kFlask, int animal = -1);
    /// Hides that many layers from the bottom up, though never the top.
    Sketch& Hiding(int layers);

    const Kavri::BottleData& Record() const { return m_Record; }

private:
    Sketch& Carrying(Kavri::BottleSpecial special);

    Kavri::BottleData m_Record;
};

/// The tubes are not laid out yet.
Kavri::LevelData MakeLevel(const std::vector<Sketch>& tubes, std::vector<int> orders = {});

}  // namespace levels
