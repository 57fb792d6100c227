// The order bags: the row of slots above the board, the queue of orders still to come, the flight of a completed tube
// into its bag, what a filled bag does to the board's obstacles, and the add-order helper.
#include <algorithm>

#include "board/order/SlotOrder.h"
#include "board/tube/Bottle.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/FeatureEvents.h"
#include "core/motion/TemplateHelper.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/BoardRules.h"
#include "play/board/InGameGroup.h"
#include "ui/kit/Kit.h"

namespace Kavri {
namespace {

constexpr float kTubeShrinkScale = 0.6f;
constexpr float kTubeShrinkSeconds = 0.4f;
// Counted from the start of the jump, which takes 0.4 seconds, so the front of the bag appears
// when the tube is halfway.
constexpr float kFrontShowsAfter = 0.2f;
constexpr float kAboveBag = 0.37f;
constexpr float kJumpPower = 3;
constexpr float kJumpSeconds = 0.4f;
constexpr float kAfterLanding = 0.2f;
constexpr float kSlotLeavesBy = 3;
constexpr float kSlotLeavesSeconds = 0.4f;
// Shorter than the 0.4 seconds in which a filled bag leaves, so the next bag appears while the old
// one is still rising.
constexpr float kNextSlotAfter = 0.1f;

constexpr float kTrailBelowTube = 0.8f;
constexpr float kTrailJumpPower = 0.2f;
constexpr float kTrailSeconds = 0.7f;
constexpr float kTrailSecondsV2 = 1.2f;
constexpr float kTrailStagger = 0.1f;
constexpr float kTrailFadesAfter = 0.2f;

constexpr float kFlyingBagStartScale = 0.1f;
constexpr float kFlyingBagGrowSeconds = 0.5f;
constexpr float kFlyingBagPause = 0.1f;
constexpr float kFlyingBagSeconds = 0.7f;
constexpr int kFlyingBagOrder = 10;

// Built on first use and then shared by the bags on the shelf and the one that flies in.
const Template& SlotTemplate() {
    static const Template slot = Template::Of<SlotOrder>();
    return slot;
}

/// A spark that carries a filled bag's colour to a tube that it frees.
Layout TrailSpark(Color colour) {
    return Layout("TrailUnlockElement")
        .Order(Layer::WorldEffects, 20)
        .Children(WorldPicture("kit/glow").Size(0.7f, 0.7f).Tint(colour.WithAlpha(0.8f)).Additive(),
                  WorldPicture("kit/sparkle").Size(0.35f, 0.35f));
}

/// A completed tube that leaves the board for a bag of its colour; a special tube and an empty one stay.
bool GoesToABag(const Bottle& bottle) {
    return bottle.isDone && !bottle.isSpecialBottle() && !bottle.IsEmpty();
}

}  // namespace

// Starts the row afresh from lstOrderCI. A level without orders gets a warning and an empty row.
void InGameGroup::InitializeSlotOrderSystem() {
    if (lstOrderCI.empty()) {
        LogWarning("lstOrderCI is empty!");
        ClearAllSlots();
        return;
    }
    ClearAllSlots();
    // Must follow ClearAllSlots, which empties this queue too. It is a copy, so handing out orders
    // leaves lstOrderCI whole.
    remainingOrders.assign(lstOrderCI.begin(), lstOrderCI.end());
    CreateInitialSlots();
}

void InGameGroup::ClearAllSlots() {
    if (slotOrderParent) {
        // Inactive slots are included, and tweens are stopped before the node goes, so that none
        // runs on for a destroyed slot.
        for (const Ref<SlotOrder>& slot : slotOrderParent->GetAllInChildren<SlotOrder>(Search::IncludeInactive)) {
            TweenControl::KillAllTweenTrans(slot);
            KillTweens(slot);
            slot->GetNode().Destroy();
        }
    }
    activeSlots.clear();
    remainingOrders.clear();
}

void InGameGroup::CreateInitialSlots() {
    // With four slots, two of them unlocked, and five orders, the first two take a colour, the
    // other two stay locked, and three orders remain. With only two orders the queue is empty
    // after the second slot, and no locked one is made.
    for (int index = 0; index < maxSlotOrder && !remainingOrders.empty(); ++index) {
        CreateNewSlot(index >= unlockedSlots, index);
    }
    UpdateSlotPositions(true);
}

void InGameGroup::CreateNewSlot(bool isLocked, int index) {
    if (remainingOrders.empty() || !slotOrderParent) return;
    // A locked slot has no colour and takes nothing from the queue; it gets its order when
    // AddOrder opens it.
    int colour = SlotOrder::kNoColor;
    if (!isLocked) {
        colour = remainingOrders.front();
        remainingOrders.pop_front();
    }
    RefreshHelperButtons();
    Node& node = TemplateHelper::Clone(SlotTemplate(), slotOrderParent);
    node.SetScale(1);
    const Ref<SlotOrder> slot = node.Get<SlotOrder>();
    slot->onTapLocked = [this] { OfferExtraBag(); };
    slot->PopIn();
    slot->Initialize(colour);
    // An index past the end is brought back to it: with two slots present, 3 becomes 2 and the
    // slot is appended.
    const auto at = activeSlots.begin() + std::clamp(index, 0, static_cast<int>(activeSlots.size()));
    activeSlots.insert(at, slot);
}

// Spacing follows the number of all slots, but only those moved here use up a place. With false,
// locked slots stay where they are; of three slots with the last one locked, the others get places
// 0 and 1 of 3.
void InGameGroup::UpdateSlotPositions(bool updatePosSlotLocked) {
    if (activeSlots.empty()) return;
    const int count = static_cast<int>(activeSlots.size());
    int place = 0;
    for (const Ref<SlotOrder>& slot : activeSlots) {
        if (!slot || slot->isInProgressDone || (!updatePosSlotLocked && slot->IsLocked)) continue;
        slot->GetNode().SetAnchoredPosition({BoardRules::SlotX(place, count), 0});
        ++place;
    }
}

void InGameGroup::CheckBottleCompleted() {
    // While any bag is completing, no further tube is sent. BagSequence calls this again at its
    // end, so with two bags under way the first to finish returns here and the second makes the
    // pass.
    if (isHaveSlotInProgressDone()) return;
    bool isAnySent = false;
    // Sending a tube takes it out of the list being walked.
    const std::vector<Ref<Bottle>> board = m_ListBottle;
    for (const Ref<Bottle>& bottle : board) {
        // The walk is over the copy, so a tube that has begun its completion in the meantime is
        // skipped here.
        if (!bottle || bottle->isInProgressDone) continue;
        const Ref<SlotOrder> slot = BagThatTakes(*bottle);
        if (!slot) continue;
        SendToBag(bottle, slot);
        isAnySent = true;
    }
    if (isAnySent && Game().isHaveAddTubeSuggestion) {
        PauseUserInactiveTimer();
        RefreshNeedToAddTubeSuggestion();
    }
}

// Takes the first fitting bag in row order. The result is empty if the tube has to stay on the
// board or no bag takes its colour now.
Ref<SlotOrder> InGameGroup::BagThatTakes(const Bottle& bottle) const {
    if (!GoesToABag(bottle)) return {};
    const int colour = bottle.LastColor();
    const auto slot =
        std::ranges::find_if(activeSlots, [colour](const Ref<SlotOrder>& s) { return s && s->CanTake(colour); });
    return slot == activeSlots.end() ? Ref<SlotOrder>() : *slot;
}

void InGameGroup::SendToBag(Ref<Bottle> bottle, Ref<SlotOrder> slot) {
    // Noted now, because the slot will have left the list when BagSequence puts its successor in
    // the same place.
    const int slotIndex = static_cast<int>(std::ranges::find(activeSlots, slot) - activeSlots.begin());
    // Set before the bag opens, so that calls to CheckBottleCompleted during the animation find it
    // busy.
    slot->isInProgressDone = true;
    slot->completingStep = "opening";
    // From here on the win checks and NoMoreMove no longer see this tube, though it is still on
    // screen.
    std::erase(m_ListBottle, bottle);
    ClearPoolUndo();
    EventController::RaiseEvent(EventList::GamePlay::GIFTBOX_ADD_POINT, {.p0 = bottle});
    slot->OnOpenBox([this, bottle, slot, slotIndex] {
        if (bottle && slot) StartRoutine(BagSequence(bottle, slot, slotIndex));
    });
}

// Takes one tube into its bag, then removes the bag and brings in the next. The slot can vanish
// during any wait, for instance when ClearAllSlots runs, so it is tested after the waits, and the
// routine ends without the follow-up if it is gone.
Routine InGameGroup::BagSequence(Ref<Bottle> bottle, Ref<SlotOrder> slot, int slotIndex) {
    const Ref<Node> tube = bottle->GetNode();
    // Not awaited: the tube shrinks while it jumps, both in 0.4 seconds.
    TweenControl::Scale(tube, Vec3(kTubeShrinkScale * Config().scaleBottle), kTubeShrinkSeconds, {}, Ease::InBack);
    TweenControl::DelayCall(slot, kFrontShowsAfter, [slot] {
        if (slot) slot->SetActiveFront(true);
    });
    slot->completingStep = "tube jumping";
    const Vec3 above = slot->GetNode().Position() + Vec3(0, kAboveBag, 0);
    co_await Tween(tube).JumpTo(above, kJumpPower, 1, kJumpSeconds).Ease(Ease::Linear);
    if (!slot) co_return;

    soundController()->PlaySound(Config().soundConfig->GetTubeInBag());
    AnimSlotDoneV2(slot);
    AnimTrailUnLockElement(slot);
    slot->completingStep = "landing";
    co_await Seconds(kAfterLanding);
    if (!slot) co_return;

    if (bottle) {
        // The place must be noted before the tube is destroyed; AddTube later builds a new tube on
        // it.
        if (Game().isHaveAddTubeUnlimited) clearedTubePositions.push_back(bottle->startPosNormal);
        tube->SetActive(false);
        TweenControl::KillAllTweenTrans(bottle);
        TemplateHelper::Destroy(bottle);
    }
    bool isClosed = false;
    slot->completingStep = "closing";
    // The flag lives in the routine's own frame, which stays in place while the routine is
    // suspended, so the callback may hold it by reference.
    slot->OnCloseBox([&isClosed] { isClosed = true; });
    co_await Until([&isClosed] { return isClosed; });
    if (!slot) co_return;

    if (isInTutorial() && countTutorial == 2) {
        ShowOrderBagTutorialStep(slot);
        slot->completingStep = "lesson";
        co_await Seconds(timeDelayTutSlotOrder);
        if (!slot) co_return;
    }
    bool isSquashed = false;
    slot->completingStep = "squashing";
    slot->ScalePreMoveOut([&isSquashed] { isSquashed = true; });
    co_await Until([&isSquashed] { return isSquashed; });
    if (!slot) co_return;

    // The node carries itself off and is destroyed by its own tween, while the routine goes on
    // after 0.1 seconds without waiting for it.
    const Ref<Node> slotNode = slot->GetNode();
    Tween(slotNode)
        .MoveTo(slotNode->Position() + Vec3(0, kSlotLeavesBy, 0), kSlotLeavesSeconds)
        .Ease(Ease::Linear)
        .OnComplete([slotNode] {
            if (slotNode) slotNode->Destroy();
        });
    soundController()->PlaySound(Config().soundConfig->GetOrderbagWhoosh());
    slot->completingStep = "leaving";
    co_await Seconds(kNextSlotAfter);

    if (slot) {
        slot->isInProgressDone = false;
        slot->isDone = true;
    }
    // Comes before the new slot so that slotIndex points at the gap: if the middle one of three is
    // filled, two remain, and the next goes in at 1 between them.
    RemoveSlot(slot);
    if (!remainingOrders.empty()) {
        CreateNewSlot(false, slotIndex);
        UpdateSlotPositions(false);
    }
    // The new bag may suit a tube that is already complete, so this follows its creation. The win
    // check and the hint come last, when the row and the board's obstacles are up to date.
    CheckBottleCompleted();
    CheckWin();
    ShowAddTubeHintIfStuck();
}

// Shows the hand without the idle wait. The two flags are tested first, which spares the search
// through all pairs of tubes when no hint is wanted.
void InGameGroup::ShowAddTubeHintIfStuck() {
    if (!Game().isHaveAddTubeSuggestion || !needToShowAddTubeSuggestion || !NoMoreMove()) return;
    isShowingAddTubeSuggestion = true;
    SwitchAddTubeHand(true);
}

void InGameGroup::AnimSlotDoneV2(Ref<SlotOrder> matchingSlot) {
    if (matchingSlot && GamePlay() && GamePlay()->isAnimOrderV2) matchingSlot->OnDoneV2();
}

void InGameGroup::AnimTrailUnLockElement(Ref<SlotOrder> slotOrder) {
    if (!slotOrder) return;
    const int colour = slotOrder->ColorID;
    const auto found = Game().dictColor.find(colour);
    // A colour missing from the table gives a white spark.
    const Color tint = found != Game().dictColor.end() ? found->second : Color(1, 1, 1, 1);
    const float seconds = GamePlay() && GamePlay()->isAnimOrderV2 ? kTrailSecondsV2 : kTrailSeconds;
    int k = 0;
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        // Matches what RemoveSlot does later: every frozen tube is served by a bag of any colour,
        // a covered one only by its own. A cover colour of 0 or less gets no spark.
        if (!bottle || !(bottle->IsFrozen() || (bottle->CoverColor() > 0 && bottle->CoverColor() == colour))) continue;
        Node& spark = TrailSpark(tint).Spawn(GetNode());
        activeTrailVFXs.push_back(spark);
        spark.SetPosition(slotOrder->GetNode().Position());
        const Vec3 target = bottle->GetNode().Position() - Vec3(0, kTrailBelowTube, 0);
        const Ref<Node> sparkRef = spark;
        Tween(spark)
            .JumpTo(target, kTrailJumpPower, 1, seconds)
            .Ease(Ease::InQuint)
            .Delay(kTrailStagger * static_cast<float>(k))
            .OnComplete([this, sparkRef] {
                After(GetNode(), kTrailFadesAfter, [this, sparkRef] {
                    std::erase(activeTrailVFXs, sparkRef);
                    if (sparkRef) sparkRef->Destroy();
                });
            });
        ++k;
    }
}

// Also passes the filled bag on to the board: each tube is told the colour for its cover, while
// ice is told of every bag, whatever its colour.
void InGameGroup::RemoveSlot(Ref<SlotOrder> slot) {
    if (!slot) return;
    const int colour = slot->ColorID;
    std::erase(activeSlots, slot);
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (!bottle) continue;
        bottle->RemoveCover(colour);
        bottle->RemoveFrozen();
    }
}

bool InGameGroup::isCanAddOrder() const {
    return HasRemainingOrders() &&
           std::ranges::any_of(activeSlots, [](const Ref<SlotOrder>& s) { return s && s->IsLocked; });
}

// Locked slots have no colour and done ones need no more tubes, so neither counts among the open
// colours.
std::vector<int> InGameGroup::GetColorsIdCanUnlock() const {
    std::vector<int> open;
    for (const Ref<SlotOrder>& slot : activeSlots) {
        if (slot && !slot->IsLocked && !slot->isDone) open.push_back(slot->ColorID);
    }
    return BoardRules::ColoursToOffer(remainingOrders, open);
}

// Opens the first locked slot; without one nothing happens and the queue stays as it is.
void InGameGroup::AddOrder(int idColor, bool isHaveAnim) {
    const auto locked = std::ranges::find_if(activeSlots, [](const Ref<SlotOrder>& s) { return s && s->IsLocked; });
    if (locked == activeSlots.end()) return;
    const Ref<SlotOrder> slot = *locked;
    slot->Unlock();
    if (!isHaveAnim) return AddOrder(slot, idColor);
    // The order leaves the queue before the flight starts, so that a slot created in the meantime
    // cannot take it as well.
    RemoveColorFromRemainOrders(idColor);
    AddOrderWithAnim(slot, idColor, [this, slot, idColor] { AddOrder(slot, idColor); });
}

void InGameGroup::AddOrder(Ref<SlotOrder> slotCanUnlock, int idColor) {
    if (!slotCanUnlock) return;
    // A negative colour means that the choice is left to BoardRules, which gets the queue and the
    // colours already open.
    if (idColor < 0) {
        std::vector<int> open;
        for (const Ref<SlotOrder>& slot : activeSlots) {
            if (slot && !slot->IsLocked) open.push_back(slot->ColorID);
        }
        idColor = BoardRules::TakeOrderColour(remainingOrders, open);
    }
    slotCanUnlock->Initialize(idColor);
    RefreshHelperButtons();
    // A complete tube of this colour may already be waiting on the board, and can go into the new
    // bag at once.
    CheckBottleCompleted();
}

void InGameGroup::RemoveColorFromRemainOrders(int color) {
    BoardRules::RemoveFirst(remainingOrders, color);
}

void InGameGroup::AddOrderWithAnim(Ref<SlotOrder> slotCanUnlock, int idColor, Action onComplete) {
    isPlayingAddOrder = true;
    // The slot is drawn in canvas units, and flies among the tubes at the size that it has on the shelf.
    const float parentScale = m_BottleParent ? m_BottleParent->WorldScale().x : 1.0f;
    // Dividing by the parent's scale cancels it out again once the clone hangs there: a slot of
    // world scale 0.01 under a parent of 0.5 needs 0.02. The clone starts at a tenth of this size.
    const float shelfScale = slotCanUnlock->GetNode().WorldScale().x / parentScale;
    Node& flying = TemplateHelper::Clone(SlotTemplate(), m_BottleParent);
    flying.SetScale(kFlyingBagStartScale * shelfScale);
    flying.SetLocalPosition(centerGameplayPos);
    flying.drawOrder = DrawOrder{Layer::WorldEffects, kFlyingBagOrder};
    flying.Get<SlotOrder>()->Initialize(idColor);
    // The real slot gets its colour and counts as open before the flight, so isCanAddOrder no
    // longer offers it and GetColorsIdCanUnlock knows its colour. isBagFlyingIn marks it until the
    // bag lands.
    slotCanUnlock->ColorID = idColor;
    slotCanUnlock->IsLocked = false;
    slotCanUnlock->isBagFlyingIn = true;

    const Ref<Node> flyingRef = flying;
    // The flight lasts 1.3 seconds in all: 0.5 to grow, 0.1 to rest and 0.7 to travel. The target
    // is read when the sequence is built, so the slot should not be moved while it runs.
    Sequence(GetNode())
        .Id(ADD_ORDER_ANIM)
        .Append(Tween(flying).ScaleTo(shelfScale, kFlyingBagGrowSeconds).Ease(Ease::OutBack))
        .Interval(kFlyingBagPause)
        .Append(Tween(flying).MoveTo(slotCanUnlock->GetNode().Position(), kFlyingBagSeconds).Ease(Ease::OutQuad))
        .OnComplete([this, flyingRef, onComplete = std::move(onComplete)] {
            if (flyingRef) flyingRef->Destroy();
            // Runs after the clone is gone, so the bag is not seen twice, and while
            // isPlayingAddOrder is still set, so the flag covers the filling of the slot too.
            if (onComplete) onComplete();
            isPlayingAddOrder = false;
        });
}

}  // namespace Kavri
