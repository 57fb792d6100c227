#pragma once

#include "core/Kavri.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// A carpet over a row of tubes, which rolls back by one for each tube completed. Its origin is its top left corner.
class Carpet : public _BaseBehaviour {
public:
    Layout Build();

    void Init(int curtains);
    void OnIdle();
    void OnIntro();
    /// After the last curtain it leaves, and destroys itself.
    void OnUnLock(Action callback = {});

    int numCurtain = 0;
    Ref<SkeletonAnimationWorldOT> anim;

private:
    void OnDestroy() override;
};

}  // namespace Kavri
