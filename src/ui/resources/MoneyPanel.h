#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// A small gold counter over other screens: in a level, on the win screen, beside the lives and give-up popups.
class MoneyPanel : public BasePopup {
public:
    Layout Build();

    /// The next Show puts it where the shop wants it.
    MoneyPanel& isInShop();
    void Show() override;
    void Hide() override;
    void SetPositionDefault(bool haveAnim);
    void UpdateGold();
    /// Flies `moneyAdd` coins from `spawn` to this counter.
    void EffectCoinClaim(Vec2 spawn, int moneyAdd, int endMoney, Action callback);

    Ref<Text> txtGold() const { return m_TxtMoney; }
    Ref<Node> recIconCoin() const { return m_TransCoinIcon; }

    Ref<Text> m_TxtMoney;
    Ref<Node> m_TransCoinIcon;
    bool isShop = false;
};

}  // namespace Kavri
