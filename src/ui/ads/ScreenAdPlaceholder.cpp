#include "ui/ads/ScreenAdPlaceholder.h"

#include "ui/kit/Kit.h"

namespace Kavri {

void ScreenAdPlaceholder::OnCreate() {
    ScreenUI::OnCreate();
    SetEvent(btnClose, [this] { Close(); });
}

void ScreenAdPlaceholder::Present(bool isRewarded, std::function<void(bool)> onClosed) {
    m_IsRewarded = isRewarded;
    // An interstitial counts as watched from the start; a rewarded ad does so only once CountDown
    // has finished.
    m_IsWatched = !isRewarded;
    m_OnClosed = std::move(onClosed);
    Show();
    txtTitle->SetText(isRewarded ? "Rewarded video" : "Advertisement");
    txtStatus->SetText(isRewarded ? fmt::format("Reward in {}", static_cast<int>(kRewardSeconds))
                                  : "Tap X to continue");
    imgProgress->fillAmount = isRewarded ? 0.0f : 1.0f;
    kit::PopIn(panel);
    if (isRewarded) m_CountDown = StartRoutine(CountDown());
}

Routine ScreenAdPlaceholder::CountDown() {
    for (float elapsed = 0; elapsed < kRewardSeconds; elapsed += Time::RealDelta()) {
        imgProgress->fillAmount = elapsed / kRewardSeconds;
        // Rounding up keeps a zero from showing: with 2.5 seconds left it reads 3, and with 0.2
        // left it reads 1.
        txtStatus->SetText(fmt::format("Reward in {}", static_cast<int>(std::ceil(kRewardSeconds - elapsed))));
        co_await NextFrame();
    }
    imgProgress->fillAmount = 1;
    m_IsWatched = true;
    txtStatus->SetText("Reward earned!");
    kit::Bump(txtStatus);
}

void ScreenAdPlaceholder::Close() {
    // The countdown stops first, so it cannot go on to mark a closed ad as watched.
    m_CountDown.Stop();
    Hide();
    RunOnce(m_OnClosed, m_IsWatched);
}

}  // namespace Kavri
