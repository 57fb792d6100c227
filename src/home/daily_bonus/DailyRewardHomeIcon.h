#pragma once

#include "ui/effects/EffectProgressLiveOps.h"

namespace Kavri {

/// The bonus's icon on the home screen: from its level while the bonus is due, or always in the second version,
/// locked below the bonus's level and with a dot while it is due.
class DailyRewardHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();

    Ref<Button> btn;
    Ref<Node> lockObj;
    Ref<Text> levelUnlock;
    Ref<Node> notiObj;
    /// "Claim" while the day's bonus is due, else the time to the next one.
    Ref<Text> txtState;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;

    int m_ShownSeconds = -1;
};

}  // namespace Kavri
