#include "ui/kit/Widgets.h"

#include <algorithm>
#include <cmath>

#include "core/state/Reward.h"
#include "ui/kit/Kit.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri::kit {

namespace {

constexpr float kTabSlideSeconds = 0.18f;
constexpr float kCardAwaySeconds = 0.15f;
constexpr float kCardAwayScale = 0.85f;

/// Back as it was built, before it went or came.
void RestCard(Node& card) {
    KillTweens(card);
    card.SetScale(1);
    card.alpha = 1;
    card.interactable = true;
}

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

Motion Fade(const Ref<Node>& node, bool isShown) {
    if (!node || isShown == (node->IsActiveSelf() && node->takesPointer)) return {};
    KillTweens(node);
    node->takesPointer = isShown;
    if (isShown) {
        if (!node->IsActiveSelf()) node->alpha = 0;
        node->SetActive(true);
        return Tween(node).FadeTo(1, CardShade::kFadeSeconds);
    }
    return Tween(node).FadeTo(0, CardShade::kFadeSeconds).OnComplete([node] {
        node->SetActive(false);
        node->alpha = 1;
        node->takesPointer = true;
    });
}

void ShowCard(const Ref<Node>& card, bool isShown) {
    if (!card || isShown == IsCardShown(*card)) return;
    if (isShown) {
        RestCard(*card);
        // One still going comes back as it would after it had gone.
        card->SetActive(false);
        card->SetActive(true);
        PopIn(card);
        return;
    }
    // A card that goes is no longer shown, so that a second tap on it finds nothing to press.
    card->interactable = false;
    Tween(card)
        .Value(0, 1, kCardAwaySeconds,
               [card](float gone) {
                   card->alpha = 1 - gone;
                   card->SetScale(std::lerp(1.0f, kCardAwayScale, gone));
               })
        .Ease(Ease::InQuad)
        .OnComplete([card] {
            card->SetActive(false);
            RestCard(*card);
        });
}

bool IsCardShown(const Node& card) {
    return card.IsActiveSelf() && card.interactable;
}

bool CardShade::IsCardShown() const {
    const Ref<Node> parent = GetNode().Parent();
    if (!parent) return false;
    for (int i = GetNode().SiblingIndex() + 1; i < parent->ChildCount(); ++i)
        if (kit::IsCardShown(parent->Child(i))) return true;
    return false;
}

void CardShade::OnEnable() {
    // It comes and goes with its screen as that fades; only a card shown or hidden on it fades the shade alone.
    const bool isShown = IsCardShown();
    Show(isShown ? 1 : 0, isShown);
}

void CardShade::OnLateUpdate(float delta) {
    // Late, so that a card shown by a tap, a routine or a tween this frame is shaded in this frame's picture.
    const float step = delta / kFadeSeconds;
    const float alpha = GetNode().alpha;
    const bool isShown = IsCardShown();
    Show(isShown ? std::min(alpha + step, 1.0f) : std::max(alpha - step, 0.0f), isShown);
}

void CardShade::Show(float alpha, bool takesTaps) {
    Node& node = GetNode();
    node.alpha = alpha;
    const Ref<Graphic> shade = node.Get<Graphic>();
    if (!shade) return;
    // Disabled, it draws nothing.
    shade->SetEnabled(alpha > 0);
    shade->blocksPointer = takesTaps;
}

}  // namespace Kavri::kit
