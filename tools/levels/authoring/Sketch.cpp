/*
 * Builds tube records by chained calls and gathers them into a level. A constructor fills the
 * layers from the bottom up, the later calls change m_Record in place and return the same sketch,
 * and MakeLevel copies each record into the level. Calls that go through Carrying replace OBIM as
 * a whole, so the last of them wins. Lock boxes and carpets are written to OVBIM instead, and so
 * can be combined with those.
 */
#include "levels/authoring/Sketch.h"

namespace levels {

using Kavri::BottleSpecial;
using Kavri::ColorData;

Sketch::Sketch(const char* layers) {
    for (const char letter : std::string_view(layers)) {
        // Small letters follow capitals in ASCII, so one comparison is enough: 'C' gives visible
        // colour 3, 'b' hidden colour 2.
        const ColorData layer = letter >= 'a' ? ColorData{ColorData::kHidden, letter - 'a' + 1}
                                              : ColorData{ColorData::kVisible, letter - 'A' + 1};
        m_Record.C.push_back({.BIM = std::make_shared<ColorData>(layer)});
    }
}

Sketch::Sketch(std::span<const int> colours) {
    for (const int colour : colours)
        m_Record.C.push_back({.BIM = std::make_shared<ColorData>(ColorData{.CI = colour})});
}

Sketch& Sketch::Carrying(BottleSpecial special) {
    m_Record.OBIM = {std::move(special)};
    return *this;
}

Sketch& Sketch::Locked() {
    m_Record.hasVideo = true;
    return *this;
}

Sketch& Sketch::Frozen(int bags) {
    m_Record.AddFrozen(bags);
    return *this;
}

Sketch& Sketch::Covered(int colour, int bags) {
    return Carrying({.Id = BottleSpecial::kCover, .Obj = Kavri::ColorUnlock{.TA = bags, .CI = colour}});
}

Sketch& Sketch::Blocked() {
    return Carrying({.Id = BottleSpecial::kBlock});
}

Sketch& Sketch::Tagged(int colour) {
    return Carrying({.Id = BottleSpecial::kTag, .CI = colour});
}

Sketch& Sketch::Spawning(std::vector<int> pool) {
    return Carrying({.Id = BottleSpecial::kSpawn, .NC = std::move(pool)});
}

Sketch& Sketch::OnTray(int tray) {
    // A tray is stored under the id kIceFreeze, with its number in MCI.
    return Carrying({.Id = BottleSpecial::kIceFreeze, .MCI = tray});
}

Sketch& Sketch::InLockBox(int lockBox) {
    m_Record.OVBIM->KLT = lockBox;
    return *this;
}

Sketch& Sketch::WithKey(int lockBox, int slot) {
    // `at` throws if the slot does not exist, so a key above the given layers needs Long or Giant
    // to be called first.
    m_Record.C.at(slot).CBIM = std::make_shared<Kavri::CustomColorData>(Kavri::CustomColorData{.KLT = lockBox});
    return *this;
}

Sketch& Sketch::UnderCarpet(int carpet) {
    m_Record.OVBIM->Id = Kavri::CustomBottleSpecial::kCarpet;
    m_Record.OVBIM->CAI = carpet;
    return *this;
}

Sketch& Sketch::Long(int slots) {
    m_Record.isLongBottle = true;
    // Adds default entries above the layers; a number below the layer count would cut layers off
    // the top.
    m_Record.C.resize(slots);
    return *this;
}

Sketch& Sketch::Giant(int slots, GiantShape shape, int animal) {
    m_Record.isBigBottle = true;
    m_Record.bigBottleShapeId = shape;
    m_Record.propIndex = animal;
    m_Record.C.resize(slots);
    return *this;
}

Sketch& Sketch::Hiding(int layers) {
    // The last entry of C counts as the top, so Hiding(4) on four layers hides slots 0 to 2. Long
    // and Giant can add entries above the layers, so hide before calling them.
    for (int slot = 0; slot < layers && slot + 1 < std::ssize(m_Record.C); ++slot) {
        m_Record.C[slot].BIM->Id = ColorData::kHidden;
    }
    return *this;
}

Kavri::LevelData MakeLevel(const std::vector<Sketch>& tubes, std::vector<int> orders) {
    Kavri::LevelData level{.lstOrderCI = std::move(orders)};
    for (const Sketch& tube : tubes) level.B.push_back(std::make_shared<Kavri::BottleData>(tube.Record()));
    return level;
}

}  // namespace levels
