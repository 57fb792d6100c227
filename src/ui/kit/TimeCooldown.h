#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// The base of the labels that count a feature's time down, in game time. Hiding one stops it until it is loaded again.
class TimeCooldown : public _BaseBehaviour {
public:
    /// The kit's countdown capsule.
    Layout Build();

    /// Arms the label from its feature's end time.
    virtual void LoadTimeRemaining() {}

    bool isRunCooldown = false;
    Ref<Text> txtTime;

protected:
    /// Called on every frame that finds the time up, until it stops or re-arms the label.
    virtual void EventEndTime() {}
    void CountDownTo(DateTime end);
    void OnDisable() override { isRunCooldown = false; }

    TimeSpan timeRemaining;
    /// A float would not notice a frame's time at a few days.
    double m_TimeSec = 0;

private:
    void OnUpdate(float delta) override;

    /// The whole seconds last written into the label, and the words they gave: the label is written again only when
    /// either would differ, not in every frame.
    int m_ShownSeconds = 0;
    std::string m_Shown;
};

}  // namespace Kavri
