#include "home/tabs/HomeTab.h"

#include "core/Kavri.h"
#include "core/state/Game.h"

namespace Kavri {

namespace {

// Where the icon rests on a raised tab and on a plain one.
constexpr Vec2 kIconOn{0, 34};
constexpr Vec2 kIconOff{0, 0};
constexpr float kScaleOn = 1.22f;
constexpr float kAnimSeconds = 0.25f;
/// A newly skinned animated icon settles at once; leaving a tab is quicker than being raised.
constexpr float kSettleTimeScale = 100;
constexpr float kOffTimeScale = 1.5f;
/// The slot of the animated icon that takes the tab's picture.
constexpr const char* kIconSlot = "icon";

}  // namespace

void HomeTab::Skin(const TabConfig& config, bool isOn) {
    type = config.type;
    m_Icon->sprite = isOn ? config.spriteOn : config.spriteOff;
    if (skeletonAnimation && !config.SkeletonAnimation.empty()) {
        skeletonAnimation->SetSkeletonDataAsset(SkeletonData::Load(config.SkeletonAnimation));
        if (const Ref<Skeleton> skeleton = skeletonAnimation->thisSkeletonControl()) {
            skeleton->timeScale = kSettleTimeScale;
            skeleton->GetSlot(kIconSlot).sprite = m_Icon->sprite;
        }
    }
    SetLock(type == TabType::Unknown);
}

void HomeTab::SetLock(bool isLock) {
    m_IsLock = isLock;
    SetActive(m_Icon, !isLock && !Game().isHaveAnimReview260707);
    SetActive(skeletonAnimation, !isLock && Game().isHaveAnimReview260707);
    SetActive(m_Lock, isLock);
}

void HomeTab::PlayAnimOnTab(bool isOn) {
    if (Game().isHaveAnimReview260707 && skeletonAnimation) {
        skeletonAnimation->GetNode().SetAnchoredPosition(isOn ? kIconOn : kIconOff);
        if (const Ref<Skeleton> skeleton = skeletonAnimation->thisSkeletonControl()) {
            skeleton->timeScale = isOn ? 1 : kOffTimeScale;
        }
        skeletonAnimation->SetAnimation(isOn ? "on" : "off", false);
        return;
    }
    Node& icon = m_Icon->GetNode();
    KillTweens(icon);
    // The icon has just taken its new entry's picture: it starts from the other state, so the change is seen.
    icon.SetAnchoredPosition(isOn ? kIconOff : kIconOn);
    icon.SetScale(isOn ? 1.0f : kScaleOn);
    Tween(icon).MoveAnchoredTo(isOn ? kIconOn : kIconOff, kAnimSeconds).Ease(Ease::OutBack);
    Tween(icon).ScaleTo(isOn ? kScaleOn : 1.0f, kAnimSeconds).Ease(Ease::OutBack);
}

}  // namespace Kavri
