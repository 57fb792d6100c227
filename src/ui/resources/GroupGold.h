#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class EffectCoinClaim;

/// A gold counter of the persistent group with a coin flight of its own. Its plus opens the shop.
class GroupGold : public _BaseBehaviour {
public:
    Layout Build();

    void RequestShowIAPShop();
    void SetActiveGroupGold(bool isActive);
    /// The plain count, not the short one.
    void UpdateGold();
    void CheckActiveBtnPlus();
    void DisableAllEffect();
    void EffectCoinClaim(Vec2 spawn, int moneyAdd, int endMoney, Action callback);

    Ref<Kavri::EffectCoinClaim> m_EffectCoinClaim;
    Ref<Node> m_TransCoinIcon;
    Ref<Text> goldCountTMP;
    Ref<Button> goldButton;

private:
    void OnStart() override;
};

}  // namespace Kavri
