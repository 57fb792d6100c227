/*
 * Picks the show or hide effect attached to a node and plays it as a fade, a slide or an instant
 * switch. The static DoShowHide stores the callback in the chosen effect, whose own DoShowHide
 * runs the motion and calls back at its end.
 */
#include "ui/screen/EffectUI.h"

namespace Kavri {

namespace {

void SwitchAtOnce(Node& node, bool isShow, const EffectUI::Done& onDone) {
    node.SetActive(isShow);
    if (onDone) onDone(isShow);
}

}  // namespace

void EffectUI::DoShowHide(Node& node, bool isShow, Done onDone) {
    Ref<EffectUI> chosen;
    // The search also returns effects of child nodes, so the node is compared too. With no break,
    // the last match wins.
    for (const Ref<EffectUI>& candidate : node.GetAllInChildren<EffectUI>(Search::IncludeInactive)) {
        if (&candidate->GetNode() == &node && (candidate->action == ActionType::SHOW) == isShow) chosen = candidate;
    }
    if (!chosen) return SwitchAtOnce(node, isShow, onDone);
    chosen->onDone = std::move(onDone);
    chosen->DoShowHide(isShow);
}

void EffectUI::DoShowHide(bool isShow) {
    if (effect == EffectType::INSTANTLY) return SwitchAtOnce(GetNode(), isShow, onDone);
    SetUpEffect();
    if (effect == EffectType::SLIDE_RIGHT_LEFT) {
        m_Running = SlideRightToLeft(isShow);
    } else {
        m_Running = isShow ? GroupCanvasFade(0, 1) : GroupCanvasFade(1, 0);
    }
    m_Running.Ease(ease).Id(EffectID()).OnComplete([this, isShow] {
        // A hidden node goes inactive only after its motion, and before the callback hears of it.
        if (!isShow) GetNode().SetActive(false);
        if (onDone) onDone(isShow);
    });
}

std::string EffectUI::EffectID() const {
    const ObjectId id = GetNode().GetId();
    return fmt::format("EffectUI_{}{}", action == ActionType::SHOW ? "SHOW" : "HIDE", id.slot);
}

void EffectUI::SetUpEffect() {
    KillTweensById(EffectID());
    GetNode().SetActive(true);
}

Motion EffectUI::GroupCanvasFade(float from, float to) const {
    GetNode().alpha = from;
    return Tween(this).FadeTo(to, time);
}

Motion EffectUI::SlideRightToLeft(bool isShow) const {
    Node& node = GetNode();
    // The size is read before the anchors change and set again afterwards, so re-anchoring can't
    // alter it.
    const Vec2 size = node.Size();
    node.SetAnchors(anchor::kCentre, anchor::kCentre);
    node.SetSize(size);
    // At a width of 1080, showing slides from 1080 to 0, and hiding from 0 to -1080.
    node.SetAnchoredPosition({isShow ? size.x : 0, node.AnchoredPosition().y});
    return Tween(node).MoveAnchoredXTo(isShow ? 0 : -size.x, time);
}

}  // namespace Kavri
