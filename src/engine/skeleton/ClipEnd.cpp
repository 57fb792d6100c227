/*
 * Waits on the skeleton's onComplete for the clip that was current at construction. The name is
 * copied, so a later clip's end is not mistaken for this one's.
 */
#include "engine/skeleton/ClipEnd.h"

namespace engine {

ClipEnd::ClipEnd(const Ref<Skeleton>& skeleton) : m_Skeleton(skeleton) {
    if (!skeleton) return;
    m_Clip = skeleton->ClipName();
    if (!skeleton->IsPlaying()) {
        HeardAlready();
        return;
    }
    Listen(*skeleton, skeleton->onComplete, [clip = m_Clip](const std::string& ended) { return ended == clip; });
}

bool ClipEnd::IsHopeless() const {
    return !m_Skeleton || m_Skeleton->ClipName() != m_Clip;
}

}  // namespace engine
