#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// The transition with which the screen on the same node shows, or hides.
class EffectUI : public Component {
public:
    enum class ActionType { SHOW, HIDE };
    enum class EffectType { INSTANTLY, GROUP_CANVAS_FADE, SLIDE_RIGHT_LEFT };
    using Done = std::function<void(bool isShow)>;

    EffectUI(ActionType action, EffectType effect, float time = 0.3f, Ease ease = Ease::InQuad)
        : action(action), effect(effect), ease(ease), time(time) {}

    /// Runs the node's last effect for that action; without one, switches the node at once.
    static void DoShowHide(Node& node, bool isShow, Done onDone);
    void DoShowHide(bool isShow);
    /// Runs its own action, with no callback.
    void TestEffect() {
        onDone = {};
        DoShowHide(action == ActionType::SHOW);
    }
    /// "EffectUI_SHOW" or "EffectUI_HIDE" and the node's id: the show and the hide of one node are told apart.
    std::string EffectID() const;

    ActionType action;
    EffectType effect;
    Ease ease;
    float time;
    Done onDone;

private:
    void OnDestroy() override { KillTweensById(EffectID()); }

    void SetUpEffect();
    Motion GroupCanvasFade(float from, float to) const;
    Motion SlideRightToLeft(bool isShow) const;

    Motion m_Running;
};

}  // namespace Kavri
