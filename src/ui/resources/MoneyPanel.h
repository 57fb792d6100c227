#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// A small gold counter over other screens: in a level, on the win screen, beside the lives and give-up popups.
class MoneyPanel : public BasePopup {
public:
    Layout Build();

    /// The next Show puts it where the shop wants it.
    MoneyPanel& isInShop();
    /// The next Show puts it below the screen's own top buttons, where the win screen wants it. In a level it
    /// otherwise sits at the left of the level's title, clear of the shelf of bags.
    MoneyPanel& BelowTopButtons();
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
    bool isBelowTopButtons = false;
};

}  // namespace Kavri
