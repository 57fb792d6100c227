/*
 * Builds the switch and shows its state. Build lays the green track over the grey one with the
 * knob on top, and SetStateUI slides the knob while fading only the green track, which covers or
 * uncovers the grey. An animated change ends by calling SetStateUI again without animation, so
 * both paths finish in the same state.
 */
#include "ui/buttons/ToggleSetting.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Plate.h"

namespace Kavri {

namespace {

constexpr Vec2 kSize{210, 96};
constexpr float kKnobTravel = 60;
constexpr float kSlideSeconds = 0.18f;

Layout Track(kit::Hue hue, std::string word, float side) {
    // The side puts the word opposite the knob: OFF at x = 38 while the knob is at -60, ON at -38
    // while it is at 60.
    return kit::Strip(kit::SpriteOf("kit/bar", hue))
        .Stretch({0, 6, 0, 6})
        .Children(kit::Caption(std::move(word), 40, hue).At(side * 38, 2));
}

}  // namespace

Layout ToggleSetting::Build() {
    return Group(Track(kit::Hue::Grey, "OFF", 1).Bind(m_ToggleOff), Track(kit::Hue::Green, "ON", -1).Bind(m_ToggleOn),
                 kit::Icon("kit/knob", 108).Bind(m_Knob))
        .Size(kSize)
        .AsButton()
        .Bind(btn);
}

void ToggleSetting::SetStateUI(bool state, bool hasAnimation) {
    const float knobX = state ? kKnobTravel : -kKnobTravel;
    // Stopping the earlier slide keeps it from competing with a new one when the switch is flipped
    // quickly.
    m_Slide.Kill();
    // Both tracks stay active during the slide, since the fade shows one through the other.
    m_ToggleOn->SetActive(state || hasAnimation);
    m_ToggleOff->SetActive(!state || hasAnimation);
    if (!hasAnimation) {
        m_ToggleOn->alpha = state ? 1 : 0;
        m_Knob->SetAnchoredPosition({knobX, 0});
        return;
    }
    m_Slide = Sequence(this)
                  .Append(Tween(m_Knob).MoveAnchoredXTo(knobX, kSlideSeconds).Ease(Ease::OutBack))
                  .Join(Tween(m_ToggleOn).FadeTo(state ? 1 : 0, kSlideSeconds))
                  .OnComplete([this, state] { SetStateUI(state, false); });
}

}  // namespace Kavri
