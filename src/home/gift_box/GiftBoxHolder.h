#pragma once

#include "core/record/ResourceType.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

namespace kit {
class Gauge;
}

/// The gift box's meter on the in-level screen: the box, which shakes when full and opens the claim when tapped, over
/// a bar of points and the box's level.
class GiftBoxHolder : public ScreenBehaviour {
public:
    /// The room it keeps clear over the board, in canvas units: the box over its bar, 170 wide, and the badge that
    /// stands past the bar's end.
    static constexpr Vec2 kSize{186, 192};

    Layout Build();

    /// The bar from the player's points, with a short run when `haveAnim`.
    void UpdateProgressGiftBox(bool haveAnim);
    /// Offers a full box's reward, plainly or multiplied by an ad.
    void OnClickGiftBox();
    /// Flies a paid claim from the claim popup to its counter, gold to the gold counter and a helper to its button,
    /// and puts the popup away as it lands.
    void AnimFX(ResourceType type, int amount);

    /// What shakes, and where points fly to.
    Ref<Node> iconGift;
    Ref<Button> btnGift;
    Ref<kit::Gauge> gauge;
    Ref<Text> txtLevel;
    Ref<Node> fullGlow;

private:
    void OnStart() override;
    /// Pays for a claim, once, and only while the box is full.
    void Credit(int multiplier, bool isByAd);
};

}  // namespace Kavri
