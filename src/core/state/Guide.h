#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"

namespace Kavri {

class Bottle;

struct TutorialObjects {
    engine::Ref<engine::Node> tickMark;
    engine::Ref<engine::Node> crossMark;
    engine::Ref<engine::Node> handPointer;
};

/// A tube's hints in a tutorial level: a tick or a cross above it, and a hand that points at it. It is in world units,
/// with its origin at the tube's mouth.
class Guide : public engine::Component {
public:
    engine::Layout Build();

    void ShowTubeMark(bool canAddWater);
    void RemoveMark();
    void DoFingerPointer(bool active);
    void SetPos(float x, float y);

    TutorialObjects tutorialObject;
    engine::Ref<Bottle> bottle;

private:
    engine::Motion _tween;
};

}  // namespace Kavri
