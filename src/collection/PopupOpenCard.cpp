/*
 * Runs the opening as a chain of callbacks, with `sequence` holding the timeline in progress; a
 * step that needs a new timeline kills the old one first. `Init` stores the packs, `Show` lays out
 * the current one, and a tap leads through tear, cards out, flips and duplicates to the Next
 * button. `isWaitingTap` admits the tap on the pack, and either it or `isPlayingAnimation` blocks
 * Next. Slot layouts are switched off while cards move, so starting over or closing first stops
 * the motions, then turns the layouts on and puts the cards back at their cached places.
 */
#include "collection/PopupOpenCard.h"

#include <algorithm>

#include "collection/CardRewardUI.h"
#include "collection/CollectionController.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Clip.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/FlowLayout.h"
#include "ui/effects/FlightTargets.h"
#include "ui/effects/GroupFx.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

/// The pack sways slower than its clip was drawn.
constexpr float kIdleSpeed = 0.66f;
constexpr float kTitleSeconds = 0.35f;
constexpr float kPackSeconds = 0.3f;
constexpr float kPackDelay = 0.25f;
/// From the last reveal to the duplicates shrinking.
constexpr float kDuplicateWait = 0.2f;

// Takes x and y from the anchor but z from the caller, so a moved node keeps its own depth. The
// anchor is read at the call: a tween built from the result does not follow it if it moves later.
Vec3 WorldAt(Ref<Node> anchor, float z) {
    return Vec3(Vec2(anchor->Position()), z);
}

/// The local scale under `parent` that gives `worldScale`; an axis on which the parent is flat keeps `own`.
Vec2 WorldScaleOf(const Node& node) {
    // The length of a transformed axis is the scale along it whatever the rotation. Being a
    // length, it does not tell a mirrored axis from a plain one.
    const Affine& toWorld = node.ToWorld();
    return {glm::length(toWorld.x), glm::length(toWorld.y)};
}

// Divides the wanted world scale by the parent's. For a world scale of 0.5 under a parent scaled
// by 2, the local scale is 0.25. The test for zero avoids a division by zero, and z is passed
// through unchanged.
Vec3 GetLocalScaleForParent(Vec3 own, Vec2 worldScale, const Node& parent) {
    const Vec2 parentScale = WorldScaleOf(parent);
    Vec3 local = own;
    if (parentScale.x != 0) local.x = worldScale.x / parentScale.x;
    if (parentScale.y != 0) local.y = worldScale.y / parentScale.y;
    return local;
}

}  // namespace

// ---- Card groups

void CardGroup::CacheCardPositions() {
    // The old places are dropped first, so the map holds only what the latest layout gave. Call
    // this after the layout has been rebuilt, or it records places from before it.
    cachedLocalPositions.clear();
    for (const Ref<CardRewardUI>& card : cardRewards) {
        if (card) cachedLocalPositions[&*card] = card->GetNode().LocalPosition();
    }
}

// Cards without a cached place are left where they are, so this does nothing for a group that has
// not been laid out yet. The places are local, which means they fit only while a card sits under
// its slot parent.
void CardGroup::RestorePositions() {
    for (const Ref<CardRewardUI>& card : cardRewards) {
        if (!card) continue;
        const auto found = cachedLocalPositions.find(&*card);
        if (found != cachedLocalPositions.end()) card->GetNode().SetLocalPosition(found->second);
    }
}

// ---- Sounds

const CardCollectionAudioClips* CardCollectionAudioPlayer::GetAudioClips() {
    // The result points into the config and is null when there is none, so callers test it before
    // reading a clip.
    const CollectionConfig* config = CollectionController::collectionConfig();
    return config ? &config->audioClips : nullptr;
}

void CardCollectionAudioPlayer::Play(const engine::AudioClip& clip) {
    const Ref<SoundController> sound = _BaseBehaviour::soundController();
    if (!clip || !sound) return;
    sound->PlaySound(AudioInfo(clip, false), 1, false);
}

void CardCollectionAudioPlayer::PlayOpenCard() {
    if (const CardCollectionAudioClips* clips = GetAudioClips()) Play(clips->openCard);
}

void CardCollectionAudioPlayer::PlayAppearCard() {
    if (const CardCollectionAudioClips* clips = GetAudioClips()) Play(clips->appearCard);
}

void CardCollectionAudioPlayer::PlayClickButton() {
    Play(IDataExt::Config().soundConfig->GetSfxButton());
}

// ---- The popup

void PopupOpenCard::OnCreate() {
    BasePopup::OnCreate();
    // `Init` makes the same binding, and the flag lets whichever runs first do it, so the handler
    // is registered once.
    if (!isNextButtonBound && btnNext) {
        OnTap(btnNext, this, [this] { OnClickNext(); });
        isNextButtonBound = true;
    }
    if (btnTapToOpen) OnTap(btnTapToOpen, this, [this] { HandleEventTapToOpen(); });
    // The resting pose is taken once, before an opening has moved the pack;
    // `ResetPackToStartPosition` returns to it each time.
    if (packAnim && !hasCachedPackAnimLocalState) {
        const Node& node = packAnim->GetNode();
        packAnimStartLocalPosition = node.LocalPosition();
        packAnimStartLocalRotation = node.Rotation();
        packAnimStartLocalScale = node.Scale();
        hasCachedPackAnimLocalState = true;
    }
    CacheGoldScales();
    ResetDuplicateGolds();
    SetNextButton(false, false);
    const CollectionConfig* config = CollectionController::collectionConfig();
    // Without a config the price falls back to the default that a fresh `CollectionConfig`
    // carries.
    const int price = config ? config->duplicateGoldPrice : CollectionConfig{}.duplicateGoldPrice;
    for (const Ref<Text>& label : duplicateGoldLabels) {
        if (label) label->SetText(fmt::format("x{0}", price));
    }
}

void PopupOpenCard::OnDestroy() {
    StopEverything();
    UnfreezeLayouts();
}

// Negative amounts count as 0, and the sum is kept in 64 bits and then capped. Sessions of 30 and
// -5 give 30; two of 2,000,000,000 give 2,147,483,647 instead of overflowing.
int PopupOpenCard::GetTotalDuplicateGold(const std::vector<OpenCardSessionData>& dataList) {
    int64_t total = 0;
    for (const OpenCardSessionData& session : dataList) total += std::max(0, session.duplicateGold);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void PopupOpenCard::StopEverything() {
    sequence.Kill();
    isWaitingTap = false;
    isPlayingAnimation = false;
    nextButtonTween.Kill();
    // A tween killed halfway leaves the button at a scale in between. Until `SetNextButton` has
    // cached the real scale, the stored one is only a default and must not be applied.
    if (btnNext && hasCachedNextButtonLocalScale) btnNext->GetNode().SetScale(nextButtonStartLocalScale);
    for (const Ref<CardGroup>& group : cardGroups) {
        for (const Ref<CardRewardUI>& card : group->cardRewards) {
            if (card) card->KillAnimation();
        }
    }
}

void PopupOpenCard::UnfreezeLayouts() {
    // The list holds just the layouts that `ShowCurrentSession` turned off itself, so one that was
    // already disabled stays so.
    for (const Ref<FlowLayout>& flow : disabledLayoutGroups) {
        if (flow) flow->SetEnabled(true);
    }
    disabledLayoutGroups.clear();
}

void PopupOpenCard::RestoreGroups() {
    for (const Ref<CardGroup>& group : cardGroups) group->RestorePositions();
}

void PopupOpenCard::Init(const std::vector<OpenCardSessionData>& dataList, Action onClaimDone_) {
    if (!isNextButtonBound && btnNext) {
        OnTap(btnNext, this, [this] { OnClickNext(); });
        isNextButtonBound = true;
    }
    CacheGoldScales();
    // The old opening is stopped before its data is replaced, so that its timeline cannot go on
    // with the new packs.
    StopEverything();
    UnfreezeLayouts();
    RestoreGroups();
    ResetDuplicateGolds();
    duplicateCards.clear();
    sessionDataList = dataList;
    currentSessionIndex = 0;
    // The coins for all the packs are summed here and fly once, at closing, not pack by pack.
    pendingCoinFxAmount = GetTotalDuplicateGold(sessionDataList);
    hasPlayedCoinFx = false;
    // A later opening's callback replaces an earlier one that has not run.
    onClaimDone = std::move(onClaimDone_);
    shouldShowCurrentSessionOnShow = true;
}

void PopupOpenCard::Show() {
    BasePopup::Show();
    // The flag is set by `Init` and cleared once a pack is laid out, so showing again without a
    // new `Init` does not restart the pack.
    if (shouldShowCurrentSessionOnShow) ShowCurrentSession();
    PlayAnimAppear();
}

// The tap button stays off until both scale-ins are done. The title ends at 0.35 s and the pack at
// 0.25 + 0.3 = 0.55 s, so the button comes on at 0.55 s, although `isWaitingTap` may already be
// true.
void PopupOpenCard::PlayAnimAppear() {
    appearTween.Kill();
    if (title) title->SetScale(0);
    if (pack) pack->SetScale(0);
    SetActive(btnTapToOpen ? AnyNode(btnTapToOpen->GetNode()) : AnyNode(nullptr), false);
    if (const Ref<SoundController> sound = soundController()) sound->PlaySound(Config().soundConfig->GetLevelWin());
    appearTween = Sequence(this);
    if (title) appearTween.Insert(0, Tween(title).ScaleTo(1, kTitleSeconds).Ease(Ease::OutBack));
    if (pack) appearTween.Insert(kPackDelay, Tween(pack).ScaleTo(1, kPackSeconds).Ease(Ease::Flash));
    appearTween.OnComplete([this] {
        if (btnTapToOpen) btnTapToOpen->GetNode().SetActive(true);
    });
}

void PopupOpenCard::ShowCurrentSession() {
    isWaitingTap = false;
    shouldShowCurrentSessionOnShow = false;
    StopEverything();
    UnfreezeLayouts();
    RestoreGroups();
    duplicateCards.clear();
    // An index outside the list gives an empty session, which shows no cards but still lets the
    // pack be torn.
    data = currentSessionIndex >= 0 && currentSessionIndex < static_cast<int>(sessionDataList.size())
               ? sessionDataList[currentSessionIndex]
               : OpenCardSessionData{};
    SetupCardRewardUI();
    for (const Ref<CardGroup>& group : cardGroups) {
        if (group->GetNode().IsActiveSelf()) group->RestorePositions();
    }
    for (const Ref<CardRewardUI>& card : cardRewards) {
        card->KillAnimation();
        card->SetActive(false);
    }
    ResetDuplicateGolds();
    SetActive(bgPack, false);
    SetActive(tapToOpen, true);
    SetNextButton(false, false);
    const int visible = VisibleCount();
    // The cards in use are switched on for the layout pass, so that it places this pack's number
    // of cards. They are hidden again below, once their places have been cached.
    for (int i = 0; i < visible; ++i) {
        cardRewards[i]->SetActive(true);
        cardRewards[i]->Init(data.cards[i]);
    }
    if (!cardRewards.empty()) {
        const Ref<Node> slots = cardRewards.front()->GetNode().Parent();
        if (slots) {
            RebuildLayout(slots);
            if (const Ref<CardGroup> group = slots->Get<CardGroup>()) group->CacheCardPositions();
            // The places are kept while the cards move.
            if (const Ref<FlowLayout> flow = slots->Get<FlowLayout>(); flow && flow->IsEnabled()) {
                flow->SetEnabled(false);
                disabledLayoutGroups.push_back(flow);
            }
        }
        for (const Ref<CardRewardUI>& card : cardRewards) card->SetActive(false);
    }
    // This comes after the layout is rebuilt and switched off: the slots are settled by then, and
    // no later pass can pull the cards back from the start.
    for (int i = 0; i < visible; ++i) cardRewards[i]->PrepareAtStartPosition(startPos);
    ResetPackToStartPosition();
    PlayIdlePackAnimation();
    isWaitingTap = true;
    isPlayingAnimation = false;
}

void PopupOpenCard::SetupCardRewardUI() {
    cardRewards.clear();
    for (const Ref<CardGroup>& group : cardGroups) group->SetActive(false);
    const int count = static_cast<int>(data.cards.size());
    if (count <= 0 || cardGroups.empty()) return;
    // The group at index n - 1 serves n cards, and larger packs use the last group. With four
    // groups, 3 cards take index 2 and 7 cards take index 3, where `VisibleCount` then limits what
    // is shown to the slots there are.
    const Ref<CardGroup>& group = cardGroups[std::min(static_cast<int>(cardGroups.size()) - 1, count - 1)];
    group->SetActive(true);
    cardRewards = group->cardRewards;
}

int PopupOpenCard::VisibleCount() const {
    return std::min(static_cast<int>(data.cards.size()), static_cast<int>(cardRewards.size()));
}

void PopupOpenCard::HandleEventTapToOpen() {
    // `StartRevealAnimation` clears the flag, so a second tap during the tear is ignored and
    // cannot start another reveal.
    if (!isWaitingTap) return;
    PlayerData().Vibrate(HapticType::Selection);
    CardCollectionAudioPlayer::PlayOpenCard();
    StartRevealAnimation();
}

void PopupOpenCard::StartRevealAnimation() {
    isWaitingTap = false;
    isPlayingAnimation = true;
    ResetPackToStartPosition();
    // The pack is put back and rewound before this call, so the tear starts from the resting pose.
    // The result is the tear's length in seconds, or 0 if it cannot play.
    const float tearTime = PlayOpenPackAnimation();
    SetActive(tapToOpen, false);
    SetNextButton(false, false);
    const int visible = VisibleCount();
    if (visible > 0) {
        PlayOpenPackMoveAnimation(visible, tearTime, [this, visible] { PlayCardFlipAnimations(visible); });
        return;
    }
    // With no cards to bring out, the tear is simply waited for, and Next then appears so that the
    // popup can still be left.
    sequence.Kill();
    sequence = Sequence(this);
    if (tearTime > 0) sequence.Interval(tearTime);
    sequence.Call([this] { EndReveal(); });
}

void PopupOpenCard::PlayOpenPackMoveAnimation(int count, float tearTime, Action onComplete) {
    isWaitingTap = false;
    isPlayingAnimation = true;
    sequence.Kill();
    sequence = Sequence(this);
    if (count <= 0 || cardRewards.empty()) {
        onComplete();
        return;
    }
    // A zero length means that no tear is playing, and the fixed delay takes its place. The cards
    // start 0.2 s before the end: a 1 s tear waits 0.8 s, the default delay of 0.5 s waits 0.3 s,
    // and a tear shorter than 0.2 s does not wait at all.
    if (tearTime <= 0) tearTime = TapRevealDelay;
    sequence.Interval(std::max(0.0f, tearTime - CardsOutBeforeTearEnds));
    sequence.Call([this, count, onComplete = std::move(onComplete)] {
        SetActive(bgPack, true);
        PlayPackCardsOutAnimation(count, onComplete);
    });
}

// The parent is moved rather than the skeleton's own node, if there is one. Cards hung under the
// skeleton's node ride along either way.
Ref<Node> PopupOpenCard::PackRoot() const {
    if (!packAnim) return {};
    const Ref<Node> parent = packAnim->GetNode().Parent();
    return parent ? parent : Ref<Node>(packAnim->GetNode());
}

std::vector<PopupOpenCard::CardMoveState> PopupOpenCard::PrepareCardsAsPackChildren(int count) {
    std::vector<CardMoveState> states;
    const Ref<Node> from = cardStartPos ? cardStartPos : startPos;
    const Vec2 start = from ? Vec2(from->Position()) : Vec2(0);
    const Vec2 worldScale = cardStartPos ? WorldScaleOf(*cardStartPos) : Vec2(1);
    const Ref<Node> packRoot = packAnim ? Ref<Node>(packAnim->GetNode()) : Ref<Node>();
    for (int i = 0; i < std::min(count, static_cast<int>(cardRewards.size())); ++i) {
        const Ref<CardRewardUI>& card = cardRewards[i];
        if (!card) continue;
        Node& node = card->GetNode();
        // The targets are recorded before the card is touched. After the move under the pack, its
        // rotation and scale would be relative to the pack and no longer describe its slot.
        states.push_back(
            {card, node.Parent(), node.SiblingIndex(), card->TargetWorldPosition(), node.Rotation(), node.Scale()});
        card->KillAnimation();
        card->SetActive(true);
        KillTweens(node);
        if (packRoot) {
            node.SetParent(*packRoot, Placement::KeepWorld);
            node.SetPosition(Vec3(start, node.Position().z));
            node.SetRotation(Vec3(0));
            // The cards take the world size of `cardStartPos`, or 1 without it, whatever scale the
            // pack has. Without a pack this block is skipped and they keep their own parent.
            node.SetScale(GetLocalScaleForParent(node.Scale(), worldScale, *packRoot));
        }
    }
    return states;
}

Motion PopupOpenCard::CreateCardsMoveToCardEndTween(const std::vector<CardMoveState>& states) {
    Motion together = Sequence(this);
    for (const CardMoveState& state : states) {
        Node& node = state.Card->GetNode();
        together.Join(
            Tween(node).MoveTo(WorldAt(cardEndPos, node.Position().z), PackCardMoveDuration).Ease(Ease::InOutSine));
    }
    return together;
}

Motion PopupOpenCard::CreatePackMoveToEndTween(const Ref<Node>& packRoot) {
    // The cards ride along, being the pack's children.
    return Tween(packRoot).MoveTo(WorldAt(endPos, packRoot->Position().z), PackMoveDuration).Ease(Ease::InOutSine);
}

// The start times are 0.2 s apart while each flight lasts 0.35 s, so neighbours overlap. For three
// cards the starts are 0, 0.2 and 0.4 s, and the whole ends at 0.75 s.
Motion PopupOpenCard::CreateCardsFlyOutTween(const std::vector<CardMoveState>& states) {
    Motion flyOut = Sequence(this);
    for (size_t i = 0; i < states.size(); ++i) {
        const CardMoveState& state = states[i];
        const float at = static_cast<float>(i) * CardFlyOutDelayStep;
        Node& node = state.Card->GetNode();
        flyOut.Insert(at, Tween(node)
                              .MoveTo(Vec3(Vec2(state.TargetWorldPosition), node.Position().z), CardMoveDuration)
                              .Ease(Ease::OutBack));
        flyOut.Insert(at, Tween(node).ScaleTo(state.TargetLocalScale, CardMoveDuration).Ease(Ease::OutBack));
    }
    return flyOut;
}

void PopupOpenCard::PlayPackCardsOutAnimation(int count, Action onComplete) {
    const std::vector<CardMoveState> states = PrepareCardsAsPackChildren(count);
    // This is called from the last step of the timeline it kills, so a step added after that one
    // would be lost.
    sequence.Kill();
    sequence = Sequence(this);
    if (cardEndPos) sequence.Append(CreateCardsMoveToCardEndTween(states));
    const Ref<Node> packRoot = PackRoot();
    if (endPos && packRoot) {
        // Earlier tweens on the pack are ended first, as they would compete with this move for its
        // position.
        sequence.Call([packRoot] { KillTweens(packRoot); });
        sequence.Append(CreatePackMoveToEndTween(packRoot));
    }
    // The cards must be back under their slots before they fly out, because `TargetLocalScale` is
    // measured against that parent. It also frees them from the pack, which disappears at the end.
    sequence.Call([this, states] { RestoreCardsToOriginalParents(states); });
    sequence.Append(CreateCardsFlyOutTween(states));
    sequence.Call([this, count, onComplete = std::move(onComplete)] {
        TriggerPackDisappear();
        // The duplicates are gathered before `onComplete`, since the flips it starts end in
        // `PlayDuplicateAnimation`, which reads this list.
        CollectDuplicateCards(count);
        onComplete();
    });
}

void PopupOpenCard::RestoreCardsToOriginalParents(const std::vector<CardMoveState>& states) {
    for (const CardMoveState& state : states) {
        if (!state.Card || !state.OriginalParent) continue;
        Node& node = state.Card->GetNode();
        node.SetParent(*state.OriginalParent, Placement::KeepWorld);
        // The child count is read after `SetParent`, so it includes this card and the upper bound
        // is never below 0.
        node.SetSiblingIndex(
            std::clamp(state.OriginalSiblingIndex, 0, static_cast<int>(state.OriginalParent->Children().size()) - 1));
        // Keeping the world pose changes the local rotation, so the slot's own is set again.
        // Position and scale are left alone, for the fly-out moves them from where the pack left
        // the card.
        node.SetRotation(state.TargetLocalRotation);
    }
}

void PopupOpenCard::TriggerPackDisappear() {
    if (packAnimator) packAnimator->Trigger("disappear");
}

void PopupOpenCard::CollectDuplicateCards(int count) {
    duplicateCards.clear();
    for (int i = 0; i < std::min(count, static_cast<int>(cardRewards.size())); ++i) {
        const Ref<CardRewardUI>& card = cardRewards[i];
        if (card && card->GetNode().IsActiveSelf() && card->IsDuplicate()) duplicateCards.push_back(card);
    }
}

// Counts the cards as they finish, whatever their order, and goes on when the last one reports.
// `count` must be above 0, or the counter never meets it and Next does not appear;
// `StartRevealAnimation` sees to that.
void PopupOpenCard::PlayCardFlipAnimations(int count) {
    revealedCount = 0;
    const auto revealed = [this, count] {
        if (++revealedCount == count) PlayDuplicateAnimation();
    };
    for (int i = 0; i < count; ++i) {
        const Ref<CardRewardUI> card = i < static_cast<int>(cardRewards.size()) ? cardRewards[i] : Ref<CardRewardUI>();
        if (!card) {
            // An empty slot counts as revealed at once, otherwise the total would not be reached.
            revealed();
            continue;
        }
        card->PlayRevealAnimation(
            0, CardFlipDuration, static_cast<float>(i) * CardDelayStep, [revealed](CardRewardUI&) { revealed(); },
            false);
    }
    CardCollectionAudioPlayer::PlayAppearCard();
    PlayerData().Vibrate(HapticType::Selection);
}

void PopupOpenCard::PlayGlowForRevealedNewCards() {
    for (const Ref<CardRewardUI>& card : cardRewards) {
        if (card && card->GetNode().IsActiveInTree() && !card->IsDuplicate()) card->PlayRevealedGlow();
    }
}

// Waits 0.2 s, shrinks the duplicates together, hides them, and only then fades in their gold.
// Next comes after all of this; without duplicates it comes at once.
void PopupOpenCard::PlayDuplicateAnimation() {
    if (duplicateCards.empty()) {
        PlayGlowForRevealedNewCards();
        EndReveal();
        return;
    }
    sequence.Kill();
    sequence = Sequence(this);
    sequence.Call([this] { PlayGlowForRevealedNewCards(); });
    sequence.Interval(kDuplicateWait);
    Motion shrink = Sequence(this);
    for (const Ref<CardRewardUI>& card : duplicateCards)
        shrink.Join(card->PlayFaceDownAnimation(DuplicateFaceDownDuration));
    sequence.Append(shrink);
    sequence.Call([this] {
        for (const Ref<CardRewardUI>& card : duplicateCards) card->SetActive(false);
    });
    AppendDuplicateGoldsAppearAnimation(sequence, static_cast<int>(duplicateCards.size()));
    sequence.Call([this] { EndReveal(); });
}

void PopupOpenCard::AppendDuplicateGoldsAppearAnimation(Motion& timeline, int duplicates) {
    CacheGoldScales();
    if (duplicateGolds.empty() || duplicates <= 0) return;
    // Duplicates beyond the number of markers get none: five duplicates with three markers show
    // three. The amount paid out in coins does not depend on this.
    const int shown = std::min(duplicates, static_cast<int>(duplicateGolds.size()));
    for (int i = 0; i < shown; ++i) {
        const Ref<Node>& marker = duplicateGolds[i];
        KillTweens(marker);
        marker->SetScale(duplicateGoldStartLocalScales[i] * NextButtonAppearStartScale);
        marker->alpha = 0;
    }
    timeline.Call([this, shown] {
        // The markers are placed when the timeline gets here, not when it is built, so they take
        // the positions the cards have by then. Those not needed are hidden.
        for (int i = 0; i < static_cast<int>(duplicateGolds.size()); ++i) {
            const Ref<Node>& marker = duplicateGolds[i];
            if (i < shown && i < static_cast<int>(duplicateCards.size())) {
                marker->SetPosition(Vec2(duplicateCards[i]->GetNode().Position()));
                marker->SetActive(true);
            } else {
                marker->SetActive(false);
            }
        }
        if (const Ref<SoundController> sound = soundController()) sound->PlaySound(Config().soundConfig->gold);
    });
    Motion appear = Sequence(this);
    for (int i = 0; i < shown; ++i) {
        const Ref<Node>& marker = duplicateGolds[i];
        appear.Join(Tween(marker).FadeTo(1, DuplicateGoAppearDuration).Ease(Ease::OutBack));
        appear.Join(
            Tween(marker).ScaleTo(duplicateGoldStartLocalScales[i], DuplicateGoAppearDuration).Ease(Ease::OutBack));
    }
    timeline.Append(appear);
}

void PopupOpenCard::CacheGoldScales() {
    // Keeps this list as long as `duplicateGolds`, so that both can be read with the same index.
    duplicateGoldStartLocalScales.resize(duplicateGolds.size(), Vec3(1));
    for (size_t i = 0; i < duplicateGolds.size(); ++i) {
        // A marker that shrinks away keeps the scale it rests at.
        if (duplicateGolds[i] && !duplicateGolds[i]->IsActiveSelf()) duplicateGoldStartLocalScales[i] = Vec3(1);
    }
}

void PopupOpenCard::ResetDuplicateGolds() {
    CacheGoldScales();
    for (size_t i = 0; i < duplicateGolds.size(); ++i) {
        const Ref<Node>& marker = duplicateGolds[i];
        if (!marker) continue;
        // The tweens go first, or one still running would overwrite the scale and alpha set here.
        KillTweens(marker);
        marker->SetScale(duplicateGoldStartLocalScales[i]);
        marker->alpha = 1;
        marker->SetActive(false);
    }
}

void PopupOpenCard::EndReveal() {
    // The flag is cleared along with showing Next, because `OnClickNext` ignores taps while it is
    // set.
    isPlayingAnimation = false;
    SetNextButton(true, true);
}

void PopupOpenCard::CompleteRevealAnimation() {
    sequence.Kill();
    EndReveal();
}

void PopupOpenCard::SetNextButton(bool isActive, bool isInteractable) {
    if (!btnNext) return;
    Node& node = btnNext->GetNode();
    // The scale is taken on the first call, before this method has shrunk the button, so later
    // calls start from the true size and the shrinking does not add up.
    if (!hasCachedNextButtonLocalScale) {
        nextButtonStartLocalScale = node.Scale();
        hasCachedNextButtonLocalScale = true;
    }
    nextButtonTween.Kill();
    if (!isActive) {
        btnNext->SetInteractable(false);
        node.alpha = 0;
        node.SetScale(nextButtonStartLocalScale);
        node.SetActive(false);
        return;
    }
    node.SetActive(true);
    if (!isInteractable) {
        node.alpha = 1;
        node.SetScale(nextButtonStartLocalScale);
        return;
    }
    // Taps are refused until the button has finished growing from 0.85 of its size over 0.25 s.
    // Killing the tween also drops this completion, so a button hidden meanwhile is not switched
    // on again.
    btnNext->SetInteractable(false);
    node.alpha = 0;
    node.SetScale(nextButtonStartLocalScale * NextButtonAppearStartScale);
    nextButtonTween =
        Sequence(this)
            .Join(Tween(node).FadeTo(1, NextButtonAppearDuration))
            .Join(Tween(node).ScaleTo(nextButtonStartLocalScale, NextButtonAppearDuration).Ease(Ease::OutBack))
            .OnComplete([this] { btnNext->SetInteractable(true); });
}

void PopupOpenCard::OnClickNext() {
    if (isWaitingTap || isPlayingAnimation) return;
    CardCollectionAudioPlayer::PlayClickButton();
    // The index moves on before the test. With two packs, the first press gives 1 and shows the
    // second pack; the next gives 2, which is past the end, and closes the popup.
    ++currentSessionIndex;
    if (currentSessionIndex < static_cast<int>(sessionDataList.size())) {
        ShowCurrentSession();
        return;
    }
    Hide();
}

void PopupOpenCard::Hide() {
    // The coins start first because they may take off from a gold marker that is still active, and
    // `ResetDuplicateGolds` hides the markers.
    PlayClaimCoinFx();
    StopEverything();
    UnfreezeLayouts();
    RestoreGroups();
    ResetDuplicateGolds();
    shouldShowCurrentSessionOnShow = false;
    BasePopup::Hide();
    // The callback is taken out before it runs, so a second `Hide` does not repeat it, and one set
    // by an `Init` made inside it is kept.
    if (Action done = std::exchange(onClaimDone, nullptr)) done();
}

void PopupOpenCard::PlayClaimCoinFx() {
    const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>();
    // The flight is marked as played only past this test, so a missing coin screen does not use it
    // up.
    if (hasPlayedCoinFx || pendingCoinFxAmount <= 0 || !coins) return;
    hasPlayedCoinFx = true;
    // The gold is in the wallet already: the flight only shows it.
    const FlightTarget gold = FlightTargets::Find(ResourceType::Gold);
    // The start is chosen in order: the progress bar's top if the gold counter is found, the first
    // visible gold marker, `startPos`, and last the popup itself.
    Vec2 from = Vec2(GetNode().Position());
    if (progressTaskTop && gold) {
        from = Vec2(progressTaskTop->Position());
    } else {
        const auto marker =
            std::ranges::find_if(duplicateGolds, [](const Ref<Node>& node) { return node && node->IsActiveInTree(); });
        if (marker != duplicateGolds.end()) {
            from = Vec2((*marker)->Position());
        } else if (startPos) {
            from = Vec2(startPos->Position());
        }
    }
    coins->RunFXAddCoin(pendingCoinFxAmount, from, {}, gold.counter, gold.icon);
}

void PopupOpenCard::PlayIdlePackAnimation() {
    PlayPackAnimationFromStart("Ilde", true, kIdleSpeed);
}

float PopupOpenCard::PlayOpenPackAnimation() {
    return PlayPackAnimationFromStart("tear", false, 1);
}

// Restarts the clip with the pack's root at `startPos` and returns how long one pass takes at this
// speed: a 1.32 s clip at 0.66 lasts 2 s. It returns 0 if the skeleton or the clip is absent or
// the speed is 0, which also avoids dividing by zero.
float PopupOpenCard::PlayPackAnimationFromStart(const std::string& name, bool loop, float speed) {
    if (!packAnim) return 0;
    const Ref<Skeleton> skeleton = packAnim->thisSkeletonControl();
    if (!skeleton) return 0;
    skeleton->timeScale = speed;
    skeleton->Stop();
    if (const Ref<Node> root = PackRoot(); root && startPos) root->SetPosition(Vec2(startPos->Position()));
    const Clip* clip = skeleton->Data().FindClip(name);
    if (!clip || speed == 0) return 0;
    skeleton->Play(name, loop);
    return clip->length / std::abs(speed);
}

void PopupOpenCard::ResetPackToStartPosition() {
    const Ref<Node> root = PackRoot();
    if (!root || !startPos) return;
    KillTweens(root);
    if (packAnimator) packAnimator->Rewind();
    if (packAnim && hasCachedPackAnimLocalState) {
        Node& node = packAnim->GetNode();
        node.SetLocalPosition(packAnimStartLocalPosition);
        node.SetRotation(packAnimStartLocalRotation);
        node.SetScale(packAnimStartLocalScale);
    }
    // Set last on purpose: if the skeleton has no parent, the root is the node just restored, and
    // `startPos` must win over its cached place.
    root->SetPosition(Vec2(startPos->Position()));
}

}  // namespace Kavri
