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

private:
    void OnCreate() override;
};

}  // namespace Kavri
