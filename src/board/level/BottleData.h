// One tube of a level file. The terse field names are the file's keys; docs/levels.md explains them with examples.
//
// A record is live state: the tube on the board shares it with the level, and writes counters and removals into it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "base/Record.h"

namespace Kavri {

/// One layer of liquid.
struct ColorData {
    static constexpr int kVisible = 0;
    static constexpr int kRevealed = 1;
    static constexpr int kHidden = 2;

    int Id = kVisible;
    int CI = 0;  ///< The colour: a label, which each level maps to the palette.
    bool V = false;
    FIELDS(Id, CI, V)

    bool IsBlind() const { return Id == kHidden; }
};

/// What a slot holds besides liquid.
struct CustomColorData {
    int Id = 0;
    int KLT = 0;  ///< Above 0: the key of that lock box.
    FIELDS(Id, KLT)
};

/// One slot of a tube.
struct WaterData {
    base::Vec3 LP{0};
    std::shared_ptr<ColorData> BIM;  ///< None in an empty slot.
    std::shared_ptr<CustomColorData> CBIM;
    FIELDS(LP, BIM, CBIM)
};

/// The counter of a cover or of ice.
struct ColorUnlock {
    int Id = 0;
    int TA = 0;  ///< Filled orders still needed.
    int CI = 0;  ///< The colour of the orders that count for a cover.
    FIELDS(Id, TA, CI)
};

/// The obstacle that a tube carries itself.
struct BottleSpecial {
    static constexpr int kCover = 4;
    static constexpr int kBlock = 6;
    static constexpr int kFrozen = 7;
    static constexpr int kIceFreeze = 15;
    static constexpr int kTag = 17;
    static constexpr int kSpawn = 18;

    int Id = 0;
    std::optional<ColorUnlock> Obj;  ///< Always present on a cover or frozen tube.
    int CI = 0;                      ///< The only colour that a tag tube accepts.
    std::vector<int> NC;             ///< A spawn tube's colours still to come, the next one first.
    int MCI = 0;                     ///< Tubes with the same number share a wood tray.
    FIELDS(Id, Obj, CI, NC, MCI)
    void Validate() const;

    bool IsSpawn() const { return Id == kSpawn; }
};

/// The lock box or carpet that a tube shares with its neighbours.
struct CustomBottleSpecial {
    static constexpr int kCarpet = 26;

    int Id = 0;
    int CI = 0;
    int KLT = 0;  ///< Above 0: the lock box in which the tube stands.
    int CAI = 0;  ///< Tubes with the same number share a carpet.
    FIELDS(Id, CI, KLT, CAI)
};

/// One tube.
struct BottleData {
    /// Of a tube that is not long, giant or a spawn tube.
    static constexpr int kOrdinaryCapacity = 4;

    int Id = 0;
    base::Vec3 P{0};
    std::vector<WaterData> C;  ///< Bottom first.
    bool hasVideo = false;     ///< Locked until the add-tube helper opens it.
    bool isLongBottle = false;
    bool isBigBottle = false;
    int propIndex = -1;  ///< The animal to be rescued, if any.
    int bigBottleShapeId = 0;
    std::vector<BottleSpecial> OBIM;  ///< Only the first entry counts.
    std::optional<CustomBottleSpecial> OVBIM = CustomBottleSpecial();
    FIELDS(Id, P, C, hasVideo, isLongBottle, isBigBottle, propIndex, bigBottleShapeId, OBIM, OVBIM)
    void Validate() const;

    bool IsSpecial() const { return !OBIM.empty(); }
    /// One of BottleSpecial's codes, or 0.
    int Kind() const { return IsSpecial() ? OBIM[0].Id : 0; }
    bool isCover() const { return Kind() == BottleSpecial::kCover; }
    bool isBlock() const { return Kind() == BottleSpecial::kBlock; }
    bool isFrozen() const { return Kind() == BottleSpecial::kFrozen; }
    bool isIceFreeze() const { return Kind() == BottleSpecial::kIceFreeze; }
    bool isTag() const { return Kind() == BottleSpecial::kTag; }
    bool isSpawn() const { return Kind() == BottleSpecial::kSpawn; }
    bool isLockBox() const { return OVBIM && OVBIM->KLT > 0; }
    bool isCarpet() const { return OVBIM && OVBIM->Id == CustomBottleSpecial::kCarpet; }

    /// How many layers the tube holds when full.
    int Capacity() const;

    /// Freezes the tube, in place of any obstacle but a cover or ice that it already has.
    void AddFrozen(int numFrozen);
};

}  // namespace Kavri
