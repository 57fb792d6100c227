#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

struct LifeConfig;

/// Out of lives: a full refill for gold, or one life for a rewarded ad. An opener that waits for the life sets
/// callBackAddLife after Show; it runs once, when a life has been granted.
class PopupMoreLive : public BasePopup {
public:
    PopupMoreLive();
    Layout Build();

    void Show() override;
    void Hide() override;
    void ShowWithCallbackAddLife(Action callback);

    static const LifeConfig& m_LifeConfig();

    Action callBackAddLife;

private:
    void OnStart() override;
    void Refresh();
    void OnRefill();
    void OnWatchAd();
    /// Runs the opener's callback at most once.
    void GrantDone();

    Ref<Text> m_TxtLife;
    Ref<Text> m_TxtTime;
    Ref<Text> m_TxtRefillPrice;
    Ref<Button> m_BtnRefill;
    Ref<Button> m_BtnWatchAd;
};

}  // namespace Kavri
