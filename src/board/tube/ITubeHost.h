#pragma once

#include <memory>
#include <vector>

#include "core/Kavri.h"

namespace Kavri {

class Bottle;
class LockBox;
struct ColorData;

/// The board that holds a tube. The tube asks it the few things that depend on the whole level, and tells it what has
/// happened to it, at the moment it happens; the board decides what follows. A tube that no board holds, as in the
/// gallery or a test, asks no one and tells no one.
class ITubeHost {
public:
    /// Whether the board may still get a tube: a locked tube of the first mini-tube version is a mini tube then.
    virtual bool CanAddTube() const = 0;
    /// Whether ice breaks stage by stage in this level.
    virtual bool IsIceStaged() const = 0;
    /// The ease of every rise; without keys, the tube's own.
    virtual const Curve& RiseCurve() const = 0;
    /// The game time at which the latest pour's stream reaches its tube, which a pour that cuts in lines up with.
    virtual float RiseArrival() const = 0;
    /// The closed lock box that a key of that number opens.
    virtual Ref<LockBox> LockBoxOf(int keyNumber) const = 0;

    /// A rise has ended, and the tube has checked whether it is complete.
    virtual void OnRiseEnded(Bottle& tube) = 0;
    /// The tube, full of one colour, starts its completion.
    virtual void OnCompleting(Bottle& tube) = 0;
    /// The tube, which stood in the wooden tray of that number, is corked.
    virtual void OnTrayOpened(Bottle& tube, int tray) = 0;
    /// The tube is corked and done.
    virtual void OnCompleted(Bottle& tube) = 0;
    /// The tube's completion earned a star from a feature.
    virtual void OnStarEarned(Bottle& tube) = 0;
    /// A key from a tube has reached the lock box of its number.
    virtual void OnKeyTurned(int keyNumber) = 0;
    /// The last of the keys that a pour released has turned, and the tube is free again.
    virtual void OnKeysLanded(Bottle& tube) = 0;
    /// The shuffle helper has reordered the tube's layers, which were `before`, bottom first.
    virtual void OnShuffled(Bottle& tube, const std::vector<std::shared_ptr<ColorData>>& before) = 0;

protected:
    ~ITubeHost() = default;
};

}  // namespace Kavri
