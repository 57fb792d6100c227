// What a level won for an event, flown into the event's button at home once the home chain has closed its popups.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/screen/HomePopupWatch.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class ScreenMain;

/// A part of an event's button at home: it waits out a pass of the home chain, then shows "+N" beside the button and
/// flies up to N of the button's sprites (copied as needed) from the play button into it. The button keeps the
/// sprites and the label that its layout binds; this part only moves them.
class GainedIconFlight {
public:
    /// What differs from one event to the other.
    struct Shape {
        /// Where the k-th of `count` sprites hovers, from the play button, in world units.
        Vec2 (*hover)(int k, int count) = nullptr;
        /// From one sprite's start to the next's, and one sprite's whole trip, in seconds.
        float interval = 0;
        float trip = 0;
        /// The label's fade as the last sprite lands, in seconds.
        float labelFade = 0;
        /// Flies one sprite into the button: from `start` up to `floating`, after `delay`.
        std::function<Routine(Ref<Node> sprite, Vec2 start, Vec2 floating, float delay)> fly;
        /// The count won since the last visit home, which it forgets; nothing when none was won.
        std::function<std::optional<int>()> takeGained;
    };

    GainedIconFlight(ScreenBehaviour& button, std::vector<Ref<Node>>& sprites, Ref<Text>& label, Shape shape);
    GainedIconFlight(const GainedIconFlight&) = delete;
    GainedIconFlight& operator=(const GainedIconFlight&) = delete;

    /// A pass of the home chain begins with these popups: the flight waits until they have closed.
    void AwaitChain(const std::vector<Ref<ScreenUI>>& popups);
    /// The chain has decided its popups; with none to wait for, the flight starts now.
    void NotifyChainDone();
    /// Forgets the chain's popups, leaving the flight unstarted.
    void Stop();
    /// Hides the label and the sprites, stopping the label's fade.
    void HideParts();
    /// The button was deactivated: its flights end, and nothing of them stays on screen or blocks the home screen.
    void OnButtonDisabled();

private:
    void Play();
    void Fly(int gained, const ScreenMain& home);
    Routine FadeLabel(float delay);

    ScreenBehaviour& m_Button;
    std::vector<Ref<Node>>& m_Sprites;
    Ref<Text>& m_Label;
    Shape m_Shape;
    HomePopupWatch m_Chain;
    RoutineHandle m_LabelFade;
};

}  // namespace Kavri
