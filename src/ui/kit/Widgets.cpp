#include "ui/kit/Widgets.h"

#include "core/state/Reward.h"
#include "ui/kit/Kit.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri::kit {

namespace {

constexpr float kTabSlideSeconds = 0.18f;

}  // namespace

void Gauge::SetValue(float value) {
    KillTweens(fill);
    fill->fillAmount = Clamp01(value);
}

Motion Gauge::AnimateTo(float value, float seconds) {
    KillTweens(fill);
    return Tween(fill).FillTo(Clamp01(value), seconds);
}

void Gauge::SetCount(int count, int total) {
    SetValue(InverseLerp(0, static_cast<float>(total), static_cast<float>(count)));
    label->SetText(fmt::format("{}/{}", count, total));
}

void TabStrip::OnCreate() {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        OnTap(buttons[index], this, [this, index] {
            if (index == m_Selected) return;
            Select(index);
            onSelect.Emit(index);
        });
    }
}

void TabStrip::Select(int index) {
    m_Selected = index;
    const float x = buttons.at(index)->GetNode().AnchoredPosition().x;
    KillTweens(marker);
    Tween(marker).MoveAnchoredXTo(x, IsRunning() ? kTabSlideSeconds : 0).Ease(Ease::OutCubic);
}

void RewardView::Set(Sprite sprite, std::string amountText) {
    icon->sprite = sprite;
    amount->SetText(std::move(amountText));
}

void RewardView::Set(ResourceType type, int walletAmount) {
    Set(IconOf(type), AmountText(type, walletAmount));
}

void RewardView::Set(const Reward& reward) {
    Set(IconOf(reward.typeReward), AmountText(reward.typeReward, reward.rewardAmount));
}

}  // namespace Kavri::kit
