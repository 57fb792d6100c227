#pragma once

#include "core/record/ResourceType.h"
#include "core/state/Reward.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// One reward of the reveal popup: it rises and grows in, then flies where the reward belongs.
class ItemReward : public _BaseBehaviour {
public:
    explicit ItemReward(ResourceType type) : typeResource(type) {}
    Layout Build();

    /// Shows the amount, and grows in after `timeDelay`.
    Motion ActiveItem(const DataReward& valueItem, float contentScale, float timeDelay);
    /// Flies to `target` (a world point) after `timeDelay`, and runs `onLand` as it lands. Gold shrinks away and, with
    /// `haveAnimCoin`, sends coins to the gold target instead.
    Motion AnimCollectItem(float timeDelay, const DataReward& valueItem, Vec2 target, bool haveAnimCoin,
                           Action onLand = {});

    Ref<Image> imgBG;
    Ref<Text> valueReward;
    Ref<Node> groupContent;
    ResourceType typeResource;
    Ref<Node> fxActive;
    Ref<Node> vfx1Time;
};

/// "1.5h" for lives, the name of a background, the plain gold, "x3" for the rest.
std::string RewardCellText(const DataReward& reward);

/// How a reward is pictured where it is paid: as every list of rewards pictures it, a key as a key. The level's helper
/// that spends keys is the wand, and pictures itself so on its own button.
Sprite RewardPicture(ResourceType type);

}  // namespace Kavri
