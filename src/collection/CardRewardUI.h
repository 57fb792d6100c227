#pragma once

#include <vector>

#include "collection/CollectionSaveData.h"
#include "core/framework/_BaseBehaviour.h"
#include "engine/Engine.h"

namespace Kavri {

/// One card of the pack's opening: it waits face down, turns over with a swing that grows with its rarity, wears the
/// new or duplicate tag, and, new and above Common, glows with two sparks that run round its edge.
class CardRewardUI : public _BaseBehaviour {
public:
    static constexpr float RevealMoveDurationMultiplier = 0.9f;
    static constexpr float RevealFlipDurationMultiplier = 1.2f;
    static constexpr float DuplicateRevealMoveDelay = 0.3f;
    static constexpr float TagPopDuration = 0.22f;
    static constexpr float PopShare = 0.26f;
    /// Degrees at the card's edge-on moment, for Common and Rare, Epic and Legend cards.
    static constexpr float FlipEdgeRotationY[] = {92, 96, 100};
    static constexpr float FlipEdgeTiltX[] = {-8, -11, -14};
    static constexpr float FlipEdgeTiltZ[] = {4, 6, 8};
    /// How far a card swells past its size as it lands face up.
    static constexpr float NewCardFlipScaleMultiplier = 1.12f;
    static constexpr float EpicNewCardFlipScaleMultiplier = 1.24f;
    static constexpr float LegendNewCardFlipScaleMultiplier = 1.34f;
    static constexpr float DuplicateFlipScaleMultiplier = 1.04f;
    static constexpr float EpicDuplicateFlipScaleMultiplier = 1.11f;
    static constexpr float LegendDuplicateFlipScaleMultiplier = 1.18f;

    /// How a rarity turns over.
    struct FlipProfile {
        float timeFactor;
        /// Degrees at the card's edge-on moment.
        float edgeRotationY, edgeTiltX, edgeTiltZ;
        float edgeScaleX, edgeScaleY;
        float newPop, duplicatePop;
    };
    static const FlipProfile& ProfileOf(CardCollectionType type);
    /// The share of a turn that reaches the card's edge.
    static float EdgeShare(const FlipProfile& profile);

    Layout Build();

    void Init(const OpenCardDrawItem& config);
    void PrepareAtStartPosition(Ref<Node> anchor);
    void ResetToStartPosition(Ref<Node> anchor);
    Vec3 TargetWorldPosition() const;
    Motion PlayRevealAnimation(float moveDuration, float flipDuration, float delay,
                               std::function<void(CardRewardUI&)> onComplete, bool playGlowWhenRevealed);
    Motion PlayFaceDownAnimation(float duration);
    void PlayRevealedGlow();
    bool CanPlayRevealedGlow() const;
    void KillAnimation();
    Motion MoveToStartPosition(Ref<Node> anchor, float duration);
    Motion MoveToWorldPosition(Vec3 position, float duration);

    bool IsDuplicate() const { return hasConfig && config.isDuplicate; }
    bool HasCard() const { return hasConfig; }
    /// The length of the turn that a reveal of this card takes at that base time.
    float FlipTime(float flipDuration) const;

    // Parts of the layout.
    Ref<Node> cardSprite;
    Ref<Image> imgPicture;
    Ref<Text> txtName;
    Ref<Image> imgBack;
    Ref<Node> cardRoot;
    Ref<Node> frontCard;
    Ref<Node> frontCardLegend;
    Ref<Node> tagNew;
    Ref<Node> tagDup;
    Ref<Node> glow;
    std::vector<Ref<Node>> fxPos;
    Ref<Node> fxGlow;
    Ref<Node> fxGlowSub;
    /// Canvas units a second.
    float fxMoveSpeed = 420;
    Curve revealMoveEaseCurve;

    OpenCardDrawItem config;
    bool hasConfig = false;
    Vec3 targetLocalPosition{0};

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate(float delta) override;

    void CacheRestingScales();
    void ResetRevealState();
    void SetRevealedState(bool playGlowFx);
    void PopIn(Ref<Node> tag, Vec3 restingScale);
    /// Sets the two sparks running round the glow's path.
    void PlayAnimFxGlow();
    void StopSparks();
    Routine RunSpark(Ref<Node> spark, size_t startIndex);
    Motion Turn(float flipTime);
    Motion Swell(float flipTime);

    Motion sequence;
    Motion cardRootRevealScaleTween;
    Vec3 initLocalScale{1};
    Vec3 tagNewInitLocalScale{1};
    Vec3 tagDupInitLocalScale{1};
    bool hasInitLocalScale = false;
    bool hasTagNewInitLocalScale = false;
    bool hasTagDupInitLocalScale = false;
    RoutineHandle sparkMain;
    RoutineHandle sparkSub;
};

}  // namespace Kavri
