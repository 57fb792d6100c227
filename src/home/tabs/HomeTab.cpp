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

}  // namespace

void HomeTab::Skin(const TabConfig& config, bool isOn) {
    type = config.type;
    m_Icon->sprite = isOn ? config.spriteOn : config.spriteOff;
    // TODO(tab animations): the skeletal icon takes config.SkeletonAnimation when Game().isHaveAnimReview260707.
    SetLock(type == TabType::Unknown);
}

void HomeTab::SetLock(bool isLock) {
    m_IsLock = isLock;
    SetActive(m_Icon, !isLock && !Game().isHaveAnimReview260707);
    SetActive(m_Lock, isLock);
}

void HomeTab::PlayAnimOnTab(bool isOn) {
    Node& icon = m_Icon->GetNode();
    KillTweens(icon);
    // The icon has just taken its new entry's picture: it starts from the other state, so the change is seen.
    icon.SetAnchoredPosition(isOn ? kIconOff : kIconOn);
    icon.SetScale(isOn ? 1.0f : kScaleOn);
    Tween(icon).MoveAnchoredTo(isOn ? kIconOn : kIconOff, kAnimSeconds).Ease(Ease::OutBack);
    Tween(icon).ScaleTo(isOn ? kScaleOn : 1.0f, kAnimSeconds).Ease(Ease::OutBack);
}

}  // namespace Kavri
