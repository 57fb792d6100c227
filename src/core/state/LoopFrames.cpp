#include "core/state/LoopFrames.h"

#include "engine/scene/World.h"

namespace Kavri {

void LoopFrames::OnStart() {
    m_Image = GetNode().Get<engine::Image>();
}

void LoopFrames::OnUpdate(float /*delta*/) {
    // Without the allowance, rounding would skip every other picture when they are due once a frame.
    constexpr double kAllowance = 1e-4;
    const double now = engine::Time::Game();
    if (listFrames.empty() || fps <= 0 || now - m_LastTime < 1.0 / fps - kAllowance) return;
    m_LastTime = now;
    m_Count %= listFrames.size();
    if (m_Image) m_Image->sprite = listFrames[m_Count];
    ++m_Count;
}

}  // namespace Kavri
