// The overlays that own the flights, in the persistent group. Features call these, never the engines.
#pragma once

#include "core/record/ResourceType.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class EffectCoinClaim;
class EffectMiscClaim;

/// Gold flights. Taps are blocked while one runs.
class GroupFxCoin : public BasePopup {
public:
    Layout Build();
    void Show() override { BasePopup::Show(); }

    /// Without a counter, the gold target that shows is the target (FlightTargets), else the overlay gold counter.
    void RunFXAddCoin(int amount, Vec2 spawn, Action callback, Ref<Text> txtMoney = {}, Ref<Node> coinIcon = {});
    /// Stops the flight, without its callback, and lowers the blocker that it raised.
    void DisableEffect();
    void PlayRewardItemFx(Vec2 position, float scale);
    /// The home screen raises it too, while it waits for its own animations.
    void SetBlockClick(bool isBlocking);

    Ref<EffectCoinClaim> fxCoin;
    Ref<Node> blockClick;
    Ref<Text> m_TxtMoney;
    Ref<Node> m_TransCoinIcon;
};

/// Helper flights: one icon of the helper on an arc.
class GroupFxHelper : public BasePopup {
public:
    Layout Build();
    void Show() override { BasePopup::Show(); }

    /// With `isWeeklyTask`, the count is the week's mission points.
    void RunFXAddCoin(ResourceType type, int amount, Vec2 spawn, Action callback, Ref<Text> txtMoney = {},
                      Ref<Node> coinIcon = {}, bool isWeeklyTask = false);
    void DisableEffect();

    Ref<EffectCoinClaim> fxCoin;
    Ref<Node> blockClick;
    Ref<Text> m_TxtMoney;
    Ref<Node> m_TransCoinIcon;
    Sprite sprUndo = "icons/undo";
    Sprite sprShuffle = "icons/shuffle";
    Sprite sprAddTube = "icons/add_tube";
    Sprite sprPointWeeklyTask = "icons/star";
};

/// Event points, with a call at each landing. It blocks nothing.
class GroupFxMisc : public BasePopup {
public:
    Layout Build();
    void Show() override { BasePopup::Show(); }

    /// `kind` "weekly" flies the mission-point picture.
    void RunFXAddCoin(const std::string& kind, int addValue, int endValue, Vec2 spawn, Action onEach, Action onAll,
                      Ref<Text> txtMoney = {}, Ref<Node> coinIcon = {});
    void DisableEffect();

    Ref<EffectMiscClaim> fx;
    Ref<Text> m_TxtMoney;
    Ref<Node> m_TransCoinIcon;
    Sprite sprPointWeeklyTask = "icons/star";
};

}  // namespace Kavri
