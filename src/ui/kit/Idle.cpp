/*
 * Advances a phase with time and hands it to Pose, where a movement turns it into a rotation,
 * scale or position.
 */
#include "ui/kit/Idle.h"

#include "engine/scene/Node.h"

namespace Kavri::kit {

namespace {

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

}  // namespace

void Idle::OnUpdate(float delta) {
    // Wraps without losing the remainder: with a period of 2, phase 0.9 and a delta of 0.4 give
    // 1.1, kept as 0.1.
    m_Phase = std::fmod(m_Phase + delta / m_Period, 1.0f);
    Pose(m_Phase);
}

void Spin::Pose(float phase) {
    GetNode().SetRotation(-360 * phase);
}

void Breathe::Pose(float phase) {
    GetNode().SetScale(1 + m_Amount * Wave(phase));
}

void Bob::Pose(float phase) {
    const float offset = m_Height * Wave(phase);
    // Adds just the change since the last pose, so a position set from elsewhere in between is
    // kept: going from offset 4 to 7 moves the node up by 3.
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, offset - std::exchange(m_Offset, offset)));
}

void Sway::Pose(float phase) {
    GetNode().SetRotation(m_Degrees * Wave(phase));
}

void Twinkle::Pose(float phase) {
    // Half the phase keeps the sine at or above 0 for the whole period: 0 at the start, 1 in the
    // middle, 0 at the end. Squaring softens the turn at nothing; phase 0.25 gives a scale of 0.5.
    const float brightness = Wave(phase / 2);
    GetNode().SetScale(brightness * brightness);
}

}  // namespace Kavri::kit
