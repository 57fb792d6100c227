#pragma once

#include "ui/ads/AdPlaceholders.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

/// Stands where a full-screen ad would be, over everything, and takes every tap. A rewarded one counts down before its
/// reward is earned and may be closed early, for nothing; an interstitial may be closed at once.
class ScreenAdPlaceholder : public ScreenUI {
public:
    static constexpr float kRewardSeconds = 3;

    ScreenAdPlaceholder() { OfferAdPlaceholders(); }

    Layout Build();
    /// The callback hears whether the ad was watched to its end.
    void Present(bool isRewarded, std::function<void(bool isWatched)> onClosed);
    bool IS_PAUSE_GAME() const override { return true; }
    /// As its close button does.
    void Close();

private:
    void OnCreate() override;
    Routine CountDown();

    Ref<Button> btnClose;
    Ref<Text> txtTitle;
    Ref<Text> txtStatus;
    Ref<Image> imgProgress;
    Ref<Node> panel;
    bool m_IsRewarded = false;
    bool m_IsWatched = false;
    std::function<void(bool)> m_OnClosed;
    RoutineHandle m_CountDown;
};

}  // namespace Kavri
