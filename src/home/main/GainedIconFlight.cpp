/*
 * Flies an event's winnings from the play button into the event's button, with a "+N" label beside
 * it. AwaitChain and NotifyChainDone decide when Play runs; Play takes the count and checks that a
 * flight can be shown, and Fly places the label, adds sprites and starts the routines. These all
 * run on the button, so stopping its routines ends the whole flight.
 */
#include "home/main/GainedIconFlight.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/util/RandomHelper.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/GroupFx.h"
#include "ui/effects/IconFlight.h"

namespace Kavri {

namespace {

/// The label's fade begins this long after it shows when no sprite is left to fly.
constexpr float kBareLabelFadeDelay = 0.93f;

}  // namespace

// The sprites and the label are held by reference: what the button binds later is seen here, and
// both must outlive this object.
GainedIconFlight::GainedIconFlight(ScreenBehaviour& button, std::vector<Ref<Node>>& sprites, Ref<Text>& label,
                                   Shape shape)
    : m_Button(button), m_Sprites(sprites), m_Label(label), m_Shape(std::move(shape)), m_Chain(&button) {}

void GainedIconFlight::AwaitChain(const std::vector<Ref<ScreenUI>>& popups) {
    m_Chain.Start(popups, [this] { Play(); });
}

void GainedIconFlight::NotifyChainDone() {
    // When the watch reports nothing to wait for, the flight starts here; otherwise the callback
    // given to AwaitChain starts it.
    if (!m_Chain.NotifyCheckDone()) Play();
}

void GainedIconFlight::Stop() {
    m_Chain.Stop();
}

void GainedIconFlight::HideParts() {
    m_LabelFade.Stop();
    m_Label->GetNode().SetActive(false);
    m_Label->GetNode().alpha = 0;
    for (const Ref<Node>& sprite : m_Sprites) {
        if (sprite) sprite->SetActive(false);
    }
}

void GainedIconFlight::OnButtonDisabled() {
    m_Button.StopAllRoutines();
    m_Chain.Stop();
    HideParts();
    // A sprite caught mid-flight must not leave the home screen blocked.
    if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->DisableEffect();
}

void GainedIconFlight::Play() {
    // Taking the count comes before the checks, so it is used up even when nothing can be shown.
    const std::optional<int> gained = m_Shape.takeGained ? m_Shape.takeGained() : std::nullopt;
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    if (!gained || *gained <= 0 || !home || !m_Button.GetNode().IsActiveInTree()) {
        m_Label->GetNode().SetActive(false);
        return;
    }
    Fly(*gained, *home);
}

void GainedIconFlight::Fly(int gained, const ScreenMain& home) {
    // Empty references go first, so that front() below is a sprite that can be copied.
    std::erase_if(m_Sprites, [](const Ref<Node>& sprite) { return !sprite; });
    // Copies join the button's own list and serve later flights too: with 3 sprites, a gain of 5
    // adds 2. With no sprite to copy, only the label shows.
    while (!m_Sprites.empty() && static_cast<int>(m_Sprites.size()) < gained) {
        Node& copy = Repeat(*m_Sprites.front(), m_Sprites.front()->Parent());
        copy.SetActive(false);
        m_Sprites.push_back(copy);
    }
    const int count = std::min(gained, static_cast<int>(m_Sprites.size()));
    m_LabelFade.Stop();
    const Vec2 start = Vec2(home.btnPlayTransform().Position());
    Node& label = m_Label->GetNode();
    m_Label->SetText(fmt::format("+{}", gained));
    PlaceGainLabel(label, m_Button.GetNode(), start);
    label.SetActive(true);
    label.alpha = 1;
    // It fades as the last sprite lands.
    const float fadeDelay =
        count <= 0
            ? kBareLabelFadeDelay
            : std::max(0.0f, static_cast<float>(count - 1) * m_Shape.interval + m_Shape.trip - m_Shape.labelFade);
    // The fade ends as the last sprite lands. For 5 sprites, an interval of 0.1, a trip of 1 and a
    // fade of 0.3, it starts at 1.1 and ends at 1.4.
    m_LabelFade = m_Button.StartRoutine(FadeLabel(fadeDelay));
    // Which sprites fly is shuffled over them all, copies included.
    std::vector<size_t> order(m_Sprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Swapping keeps each index in the list exactly once, so no sprite is sent twice in one
    // flight.
    for (size_t k = 0; k < order.size(); ++k) std::swap(order[k], order[k + RandomHelper::Index(order.size() - k)]);
    for (int k = 0; k < count; ++k) {
        m_Button.StartRoutine(m_Shape.fly(m_Sprites[order[static_cast<size_t>(k)]], start,
                                          start + m_Shape.hover(k, count), static_cast<float>(k) * m_Shape.interval));
    }
}

Routine GainedIconFlight::FadeLabel(float delay) {
    if (delay > 0) co_await Seconds(delay);
    const float duration = m_Shape.labelFade;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        m_Label->GetNode().alpha = 1 - std::clamp(elapsed / duration, 0.0f, 1.0f);
        co_await NextFrame();
    }
    // The loop stops before it draws the end of the fade, so the last step to 0 is made here.
    m_Label->GetNode().alpha = 0;
    m_Label->GetNode().SetActive(false);
    m_LabelFade = {};
}

}  // namespace Kavri
