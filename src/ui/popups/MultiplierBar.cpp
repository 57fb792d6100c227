/*
 * Shows a multiplier's step as a bar and a label, and drains it in an endless routine.
 * ShowDraining stores the multiplier and the delay and starts Drain if the node is active in the
 * tree; if not, OnEnable starts it later from the stored values. Stop clears m_IsDraining, so that
 * enabling the node again does not bring the drain back.
 */
#include "ui/popups/MultiplierBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kHoldSeconds = 0.8f;
constexpr float kDrainSeconds = 0.5f;
constexpr float kRestartDelay = 0.4f;

}  // namespace

Layout MultiplierBar::Build() {
    // Sized to stand in for the popups' picture.
    constexpr Vec2 kBar{520, 96};
    return Group(kit::Rays(540), Row({.spacing = 20}, kit::Icon("icons/flame", 170).Bind(sparkle),
                                     Group(kit::ProgressBar(kBar, kit::Hue::Amber).Bind(barFill),
                                           kit::Caption("x1", 76, kit::Hue::Amber).Bind(txtMultiplier))
                                         .Size(kBar)));
}

void MultiplierBar::ShowDraining(LevelMultiplier multiplier, float delay) {
    // The old routine goes first, since it would keep writing to the same bar and label.
    m_Drain.Stop();
    m_Multiplier = std::move(multiplier);
    m_Delay = delay;
    m_IsDraining = true;
    SetActive(true);
    SetupWithValue(static_cast<float>(m_Multiplier.step - 1));
    if (GetNode().IsActiveInTree()) m_Drain = StartRoutine(Drain(delay));
}

void MultiplierBar::Stop() {
    m_IsDraining = false;
    m_Drain.Stop();
    SetActive(false);
}

void MultiplierBar::OnEnable() {
    _BaseBehaviour::OnEnable();
    if (m_IsDraining && !m_Drain.IsRunning()) m_Drain = StartRoutine(Drain(m_Delay));
}

engine::Routine MultiplierBar::Drain(float delay) {
    const auto top = static_cast<float>(m_Multiplier.step - 1);
    // The loop has no exit of its own: it ends when m_Drain is stopped.
    for (;;) {
        co_await Seconds(delay);
        SetupWithValue(top);
        co_await Seconds(kHoldSeconds);
        if (sparkle) kit::Bump(sparkle);
        co_await Tween(GetNode()).Value(top, 0, kDrainSeconds, [this](float value) { SetupWithValue(value); });
        delay = kRestartDelay;
    }
}

void MultiplierBar::SetupWithValue(float value) {
    // A topStep of 0, as in a multiplier not yet filled in, would otherwise divide by zero.
    const auto span = static_cast<float>(std::max(m_Multiplier.topStep, 1));
    // The value counts steps from 0, hence the added 1. With step 3 of topStep 5 the drain runs
    // from 2 to 0, and the fill from 3/5 to 1/5.
    if (barFill) barFill->fillAmount = std::clamp((value + 1) / span, 0.0f, 1.0f);
    // Halves go to the even step, as the bar's own rounding does.
    const int point = static_cast<int>(std::nearbyint(value));
    if (txtMultiplier && m_Multiplier.shownAt) txtMultiplier->SetText(fmt::format("x{}", m_Multiplier.shownAt(point)));
}

}  // namespace Kavri
