/*
 * Runs the reveal of one reward card. Init fills the card from its draw item and the collection
 * tables, PrepareAtStartPosition records the card's slot and moves it to the anchor, and
 * PlayRevealAnimation brings it back to that slot, turns it over and shows its tag and glow. The
 * slot has to be recorded before the reveal, which travels to it. Resting scales are cached once,
 * so repeated reveals come back to the same size, and KillAnimation clears what is running before
 * a new reveal or when the card is disabled.
 */
#include "collection/CardRewardUI.h"

#include <algorithm>
#include <cmath>

#include "collection/CardLook.h"
#include "collection/CollectionController.h"

namespace Kavri {

namespace {

using enum CardCollectionType;

using UI = CardRewardUI;

/// Row `i` of the turn's table: Common and Rare cards turn alike; Epic and Legend cards take longer and swing further.
constexpr UI::FlipProfile Row(size_t i, float timeFactor, float edgeScaleX, float edgeScaleY, float newPop,
                              float duplicatePop) {
    // Evaluated at compile time for the three profiles below, so an index past the header's arrays
    // would not compile.
    return {timeFactor,
            UI::FlipEdgeRotationY[i],
            UI::FlipEdgeTiltX[i],
            UI::FlipEdgeTiltZ[i],
            edgeScaleX,
            edgeScaleY,
            newPop,
            duplicatePop};
}

constexpr UI::FlipProfile kCommon =
    Row(0, 1.0f, 0.92f, 1.12f, UI::NewCardFlipScaleMultiplier, UI::DuplicateFlipScaleMultiplier);
constexpr UI::FlipProfile kEpic =
    Row(1, 1.08f, 0.88f, 1.18f, UI::EpicNewCardFlipScaleMultiplier, UI::EpicDuplicateFlipScaleMultiplier);
constexpr UI::FlipProfile kLegend =
    Row(2, 1.15f, 0.84f, 1.24f, UI::LegendNewCardFlipScaleMultiplier, UI::LegendDuplicateFlipScaleMultiplier);

/// Traces t cubed: slow out of the pack, quick into the slot.
const Curve kDefaultMoveCurve{{{0, 0, 0, 0}, {1, 1, 3, 3}}};

}  // namespace

// The references point at constants of this file and stay valid. Types other than Epic and Legend
// get the common profile.
const CardRewardUI::FlipProfile& CardRewardUI::ProfileOf(CardCollectionType type) {
    if (type == Epic) return kEpic;
    if (type == Legend) return kLegend;
    return kCommon;
}

float CardRewardUI::EdgeShare(const FlipProfile& profile) {
    // With the present angles the shares are 92 / 180 = 0.51, 0.53 and 0.56, all inside the
    // limits. The clamp keeps time for both halves of the turn if the angles change.
    return std::clamp(profile.edgeRotationY / 180.0f, 0.48f, 0.58f);
}

void CardRewardUI::OnCreate() {
    // A curve that was set beforehand is kept.
    if (revealMoveEaseCurve.keys.empty()) revealMoveEaseCurve = kDefaultMoveCurve;
    CacheRestingScales();
    StopSparks();
}

void CardRewardUI::OnDisable() {
    KillAnimation();
}

void CardRewardUI::OnLateUpdate(float /*delta*/) {
    // The face shows once the card has turned past its edge, the back before.
    if (!cardRoot || !cardSprite || !cardSprite->IsActiveSelf()) return;
    // The cosine changes sign at 90 degrees: at 80 it is 0.17 and the back shows, at 92 it is
    // -0.03 and the face does.
    const bool isFaceUp = std::cos(Radians(cardRoot->Rotation().y)) < 0;
    if (imgBack) imgBack->GetNode().SetActive(!isFaceUp);
    // Hidden by alpha, not by deactivating it: this method returns early while cardSprite is
    // inactive, so it could never switch the face on again.
    cardSprite->alpha = isFaceUp ? 1.0f : 0.0f;
}

// Each scale is taken once, on the first call that finds its node. Taken again in the middle of an
// animation, it could record a swollen card or a tag at zero size.
void CardRewardUI::CacheRestingScales() {
    if (!hasInitLocalScale && cardRoot) {
        initLocalScale = cardRoot->Scale();
        hasInitLocalScale = true;
    }
    if (!hasTagNewInitLocalScale && tagNew) {
        tagNewInitLocalScale = tagNew->Scale();
        hasTagNewInitLocalScale = true;
    }
    if (!hasTagDupInitLocalScale && tagDup) {
        tagDupInitLocalScale = tagDup->Scale();
        hasTagDupInitLocalScale = true;
    }
}

void CardRewardUI::Init(const OpenCardDrawItem& item) {
    CacheRestingScales();
    config = item;
    hasConfig = true;
    const bool isLegend = item.cardType == Legend;
    // The face stays off until the reveal activates it, so the card shows only its back while it
    // waits.
    SetActive(cardSprite, false);
    if (imgPicture) imgPicture->sprite = Sprite(item.cardSprite);
    SetActive(frontCard, !isLegend);
    SetActive(frontCardLegend, isLegend);
    // The back and the name come from the tables; a card that is not in them keeps the plain back.
    if (const CollectionConfig* tables = CollectionController::collectionConfig()) {
        if (imgBack) imgBack->sprite = Sprite(tables->GetCardLockSprite(item.cardType));
        if (const AlbumData* album = tables->GetAlbum(item.albumID); album && txtName) {
            txtName->SetStyle(CardLook::NameStyle(album->GetCardNameStyle(item.cardIndex), 36));
            txtName->SetText(album->GetCardName(item.cardIndex));
        }
    }
    ResetRevealState();
}

void CardRewardUI::PrepareAtStartPosition(Ref<Node> anchor) {
    // Stopped first, so that no tween moves the card while its slot is read. The card must be in
    // its slot at this call; called again at the anchor, it would record the anchor as the target.
    KillAnimation();
    CacheRestingScales();
    targetLocalPosition = GetNode().LocalPosition();
    ResetToStartPosition(std::move(anchor));
}

// Leaves targetLocalPosition alone, so it can be repeated after PrepareAtStartPosition. Without an
// anchor the card is reset where it is.
void CardRewardUI::ResetToStartPosition(Ref<Node> anchor) {
    ResetRevealState();
    SetActive(cardSprite, false);
    if (anchor) GetNode().SetPosition(Vec2(anchor->Position()));
}

// The slot is stored in the parent's units and converted on each call, so the result follows a
// parent that has moved. Without a parent it is the card's present position.
Vec3 CardRewardUI::TargetWorldPosition() const {
    const Ref<Node> parent = GetNode().Parent();
    if (!parent) return GetNode().Position();
    return Vec3(parent->ToWorld() * Vec2(targetLocalPosition), GetNode().Position().z);
}

void CardRewardUI::ResetRevealState() {
    CacheRestingScales();
    if (cardRoot) {
        cardRoot->SetRotation(Vec3(0));
        cardRoot->SetScale(initLocalScale);
    }
    if (imgBack) imgBack->GetNode().SetActive(true);
    SetActive(glow, false);
    StopSparks();
    // A pop still running would overwrite the scale set here, so the tag's tweens are killed
    // first.
    const auto rest = [](Ref<Node> tag, Vec3 scale) {
        if (!tag) return;
        KillTweens(tag);
        tag->SetScale(scale);
        tag->SetActive(false);
    };
    rest(tagNew, tagNewInitLocalScale);
    rest(tagDup, tagDupInitLocalScale);
}

// With a base time of 0.5 a Common card turns in 0.5 * 1.2 = 0.6 seconds, an Epic one in 0.648 and
// a Legend one in 0.69. A card without a config counts as Common.
float CardRewardUI::FlipTime(float flipDuration) const {
    const FlipProfile& profile = ProfileOf(hasConfig ? config.cardType : Common);
    return flipDuration * RevealFlipDurationMultiplier * profile.timeFactor;
}

Motion CardRewardUI::Turn(float flipTime) {
    const FlipProfile& profile = ProfileOf(hasConfig ? config.cardType : Common);
    const float edge = EdgeShare(profile) * flipTime;
    return Sequence(GetNode())
        .Append(Tween(cardRoot)
                    .RotateTo(Vec3(profile.edgeTiltX, profile.edgeRotationY, profile.edgeTiltZ), edge)
                    .Ease(Ease::InSine))
        .Append(Tween(cardRoot).RotateTo(Vec3(0, 180, 0), flipTime - edge).Ease(Ease::OutSine));
}

// Narrow and tall at the edge, then larger than normal, then back to rest. It lasts as long as
// Turn, which it is joined to: of 0.6 seconds a Common card spends 0.307, 0.156 and 0.137 on the
// three parts.
Motion CardRewardUI::Swell(float flipTime) {
    const FlipProfile& profile = ProfileOf(hasConfig ? config.cardType : Common);
    const float edge = EdgeShare(profile) * flipTime;
    const float pop = PopShare * flipTime;
    const Vec3 rest = initLocalScale;
    const float popScale = IsDuplicate() ? profile.duplicatePop : profile.newPop;
    return Sequence(GetNode())
        .Append(Tween(cardRoot)
                    .ScaleTo(Vec3(rest.x * profile.edgeScaleX, rest.y * profile.edgeScaleY, rest.z), edge)
                    .Ease(Ease::InOutSine))
        .Append(Tween(cardRoot).ScaleTo(rest * popScale, pop).Ease(Ease::OutQuad))
        .Append(Tween(cardRoot).ScaleTo(rest, std::max(0.0f, flipTime - edge - pop)).Ease(Ease::OutBack));
}

Motion CardRewardUI::PlayRevealAnimation(float moveDuration, float flipDuration, float delay,
                                         std::function<void(CardRewardUI&)> onComplete, bool playGlowWhenRevealed) {
    // Old tweens go before the reset, or they could move the card away from the state it restores.
    KillAnimation();
    ResetRevealState();
    sequence = Sequence(GetNode());
    if (delay > 0) sequence.Interval(delay);
    sequence.Call([this] { SetActive(cardSprite, true); });
    // A move time of zero or less puts the card in its slot without travel.
    const float move = moveDuration > 0 ? moveDuration * RevealMoveDurationMultiplier : 0;
    sequence.Append(Tween(GetNode()).MoveLocalTo(targetLocalPosition, move).Ease(revealMoveEaseCurve));
    if (cardRoot) {
        const float flipTime = FlipTime(flipDuration);
        sequence.Call([this] { cardRoot->SetScale(initLocalScale); });
        sequence.Append(Turn(flipTime));
        // The handle is kept so that PlayFaceDownAnimation and KillAnimation can stop the swell.
        cardRootRevealScaleTween = Swell(flipTime);
        // The swell starts with the turn.
        sequence.Join(cardRootRevealScaleTween);
    }
    sequence.Call([this, playGlowWhenRevealed] { SetRevealedState(playGlowWhenRevealed); });
    // The tag is already popping in at this point; a duplicate holds for another 0.3 seconds
    // before onComplete is called.
    if (IsDuplicate()) sequence.Interval(DuplicateRevealMoveDelay);
    sequence.Call([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(*this);
    });
    return sequence;
}

void CardRewardUI::SetRevealedState(bool playGlowFx) {
    if (playGlowFx) PlayRevealedGlow();
    if (IsDuplicate()) {
        SetActive(tagNew, false);
        PopIn(tagDup, tagDupInitLocalScale);
    } else {
        PopIn(tagNew, tagNewInitLocalScale);
        SetActive(tagDup, false);
    }
}

void CardRewardUI::PopIn(Ref<Node> tag, Vec3 restingScale) {
    if (!tag) return;
    KillTweens(tag);
    tag->SetScale(Vec3(0));
    tag->SetActive(true);
    Tween(tag).ScaleTo(restingScale, TagPopDuration).Ease(Ease::OutBack);
}

// Shrinks the card to nothing without rotating it. The swell works on the same scale, so it is
// stopped first. Without a cardRoot the caller still gets a motion, an empty one.
Motion CardRewardUI::PlayFaceDownAnimation(float duration) {
    if (!cardRoot) return Sequence(GetNode());
    cardRootRevealScaleTween.Kill();
    KillTweens(cardRoot);
    return Tween(cardRoot).ScaleTo(Vec3(0), duration).Ease(Ease::InOutSine);
}

bool CardRewardUI::CanPlayRevealedGlow() const {
    return glow && hasConfig && config.cardType != Common && !config.isDuplicate;
}

void CardRewardUI::PlayRevealedGlow() {
    if (!CanPlayRevealedGlow()) return;
    SetActive(glow, true);
    glow->alpha = 0;
    Tween(glow).FadeTo(1, 0.25f);
    PlayAnimFxGlow();
}

void CardRewardUI::PlayAnimFxGlow() {
    StopSparks();
    // The second spark starts six points along, so that the two chase each other round the rim.
    constexpr size_t kSubStart = 6;
    // A path of one point or none has nowhere to run.
    if (fxPos.size() <= 1) return;
    // RunSpark reads its start point without a test, so the point is checked here, and likewise
    // for the second spark, which is left out when the path has six points or fewer.
    if (fxGlow && fxPos[0]) sparkMain = StartRoutine(RunSpark(fxGlow, 0));
    if (fxGlowSub && kSubStart < fxPos.size() && fxPos[kSubStart])
        sparkSub = StartRoutine(RunSpark(fxGlowSub, kSubStart));
}

void CardRewardUI::StopSparks() {
    sparkMain.Stop();
    sparkSub.Stop();
    SetActive(fxGlow, false);
    SetActive(fxGlowSub, false);
}

// Visits every point after the start and ends a lap on the start itself: from 6 in a path of 12 it
// takes 7 to 11, then 0 to 6. Empty refs are skipped.
Routine CardRewardUI::RunSpark(Ref<Node> spark, size_t startIndex) {
    const size_t count = fxPos.size();
    spark->SetActive(true);
    spark->SetLocalPosition(Vec2(fxPos[startIndex]->LocalPosition()));
    while (true) {
        bool hasTravelled = false;
        for (size_t i = 1; i <= count; ++i) {
            const Ref<Node> next = fxPos[(startIndex + i) % count];
            if (!next) continue;
            const Vec2 to = Vec2(next->LocalPosition());
            const float distance = glm::distance(Vec2(spark->LocalPosition()), to);
            // Without distance or speed there is no travel time to divide out, so the spark jumps
            // to the point.
            if (distance <= 0 || fxMoveSpeed <= 0) {
                spark->SetLocalPosition(to);
                continue;
            }
            hasTravelled = true;
            // Time follows distance, so the speed is even along the path: 101 units at 420 a
            // second take 0.24 seconds.
            co_await Tween(spark)
                .MoveLocalTo(Vec3(to, spark->LocalPosition().z), distance / fxMoveSpeed)
                .Ease(Ease::Linear);
        }
        // A path whose points all coincide would go round without ever waiting.
        if (!hasTravelled) co_await NextFrame();
    }
}

// The tags pop in on tweens of their own, outside the sequence, and have to be killed separately.
// Nodes stay as they were when stopped; ResetRevealState puts them back.
void CardRewardUI::KillAnimation() {
    sequence.Kill();
    cardRootRevealScaleTween.Kill();
    KillTweens(GetNode());
    if (cardRoot) KillTweens(cardRoot);
    if (tagNew) KillTweens(tagNew);
    if (tagDup) KillTweens(tagDup);
    StopSparks();
}

Motion CardRewardUI::MoveToStartPosition(Ref<Node> anchor, float duration) {
    KillTweens(GetNode());
    const Vec3 at = GetNode().Position();
    // Without an anchor the tween runs in place, so the caller still waits the same duration.
    const Vec3 to = anchor ? Vec3(Vec2(anchor->Position()), at.z) : at;
    return Tween(GetNode()).MoveTo(to, duration).Ease(Ease::OutSine);
}

// Only x and y of the position are used; the card keeps its own depth.
Motion CardRewardUI::MoveToWorldPosition(Vec3 position, float duration) {
    KillTweens(GetNode());
    return Tween(GetNode()).MoveTo(Vec3(Vec2(position), GetNode().Position().z), duration).Ease(Ease::InOutSine);
}

}  // namespace Kavri
