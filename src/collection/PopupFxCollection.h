#pragma once

#include <vector>

#include "ui/screen/BasePopup.h"

namespace engine {
class Particles;
}

namespace Kavri {

/// Shows that cards won while the collection is locked are kept for it: card icons fly one after another on arcs
/// from the reward that gave them to the Collection tab, each vanishing in a burst; then it closes and calls back.
class PopupFxCollection : public BasePopup {
public:
    static constexpr float CardMoveDuration = 0.38f;
    static constexpr float CardDelayStep = 0.1f;
    static constexpr float HideDelay = 0.68f;
    static constexpr float CardCurveStrength = 0.12f;
    static constexpr float CardCurveMinHeight = 30;
    static constexpr float CardCurveMaxHeight = 90;

    struct CardOriginalState {
        Ref<Node> cardTransform;
        Ref<Node> parent;
        int siblingIndex = 0;
        Vec3 localPosition{0};
        Vec3 localRotation{0};
        Vec3 localScale{1};
    };

    Layout Build();

    /// Shows nothing: `onComplete` replaces any earlier callback and runs when the flight ends.
    void Init(Ref<Node> startTransform, int cardCount, Action onComplete);
    void Show() override;
    /// Stops a flight and drops nothing: the callback waits for the next finished flight.
    void Hide() override;
    void KillSequence();
    int GetPlayableCardCount() const;

    static Vec2 GetCurveControlPosition(Vec2 start, Vec2 end);
    static Vec2 EvaluateQuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t);

    std::vector<Ref<Node>> card;
    std::vector<Ref<engine::Particles>> fxCard;
    Ref<Node> startPos;
    Ref<Node> endPos;
    Ref<Node> animationRoot;
    int cardCount = 0;

private:
    void OnDestroy() override;
    void PlayAnimGainCard();
    Routine Fly();
    /// Lays out afresh, then waits out the popup's scale-in, and lays out again.
    Routine WaitForUiLayoutReady();
    void RefreshUiLayout();
    static void ForceRebuildLayoutChain(const Ref<Node>& rect);
    Vec2 ConvertRectTransformToLocalPosition(Ref<Node> source, Ref<Node> root);
    /// The same, on the layout as it stands.
    static Vec2 LocalCentreOf(const Ref<Node>& source, const Ref<Node>& root);
    static Vec2 GetRectTransformWorldCenter(const Ref<Node>& rect);
    /// Where the icons land.
    Ref<Node> LandingTarget() const;
    void PrepareCardForAnimation(Node& icon, Vec2 start);
    void PrepareCards(int count);
    void PlayParticle(size_t index, Vec2 at);
    void RestoreCardParents();
    void CompleteAnim();

    Action onComplete;
    RoutineHandle flight;
    std::vector<Motion> activeMoveTweens;
    std::vector<CardOriginalState> cardOriginalStates;
    int runningFlights = 0;
};

}  // namespace Kavri
