#pragma once

#include "engine/motion/AwaitSignal.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// Waits in a routine until the clip that the skeleton plays now has ended, or ended its present loop:
///
///     chest->Play("open");
///     co_await ClipEnd(chest);
///
/// A hidden skeleton stands still, and so does this wait: it goes on once the skeleton shows again and the clip ends.
/// co_await answers true at once when nothing is playing, and false if the skeleton is destroyed, stopped or set to
/// another clip before this one ends.
class ClipEnd : public AwaitSignal {
public:
    explicit ClipEnd(const Ref<Skeleton>& skeleton);

private:
    bool IsHopeless() const override;

    Ref<Skeleton> m_Skeleton;
    std::string m_Clip;
};

}  // namespace engine
