// The helpers that act on the board, and what tells the in-level screen whether each can be used.
#include <algorithm>

#include "board/obstacle/BottleLayerHandler.h"
#include "board/tube/Bottle.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "ui/popups/PopupNewItem.h"

namespace Kavri {
namespace {

// Added to the layers of the tubes that the key can open while a target is being chosen;
// OnCancelKey takes it back through RestoreLayer.
constexpr int kWandHighlight = 10;
constexpr float kAddedTubeGrowSeconds = 0.4f;

}  // namespace

// OnCancelShuffle undoes the layers, the button and the hidden keys and boxes, so a change to one
// of the two needs its counterpart in the other. While isShuffle is set, the idle countdown also
// stands still.
void InGameGroup::ActiveShuffle() {
    UpdateLayerGiantBottle(true);
    isShuffle = true;
    SetActive(btnCancelShuffle, true);
    SetLayerBackBottle(2);
    BottleDown(false, false);
    SetKeyAndLockBoxVisibility(false);
}

void InGameGroup::OnCancelShuffle() {
    isShuffle = false;
    ShowShuffleHint(false);
    SetActive(btnCancelShuffle, false);
    SetLayerBackBottle(1);
    UpdateLayerGiantBottle(false);
    SetKeyAndLockBoxVisibility(true);
}

// Waits for a tap on a tube. The tubes raised here are kept in highlights, so that cancelling
// restores exactly those.
void InGameGroup::ActiveKey() {
    helperKeyPhase = HelperKeyPhase::WaitForTarget;
    SetActive(btnCancelKey, true);
    highlights.clear();
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (!bottle || !bottle->CanUnlockWithKey()) continue;
        highlights.push_back(bottle);
        // A tube may lack either handler, so each is tested by itself, here and when the layers
        // are restored.
        if (const auto handler = bottle->LayerHandler()) handler->AddLayer(kWandHighlight);
        if (const auto handler = bottle->ElementLayerHandler()) handler->AddLayer(kWandHighlight);
    }
    BottleDown(false, true);
}

void InGameGroup::OnCancelKey() {
    helperKeyPhase = HelperKeyPhase::None;
    ShowKeyHint(false);
    SetActive(btnCancelKey, false);
    // Walks the kept list instead of asking CanUnlockWithKey again: a tube whose answer has
    // changed since then still gets its layers back.
    for (const Ref<Bottle>& bottle : highlights) {
        if (!bottle) continue;
        if (const auto handler = bottle->LayerHandler()) handler->RestoreLayer();
        if (const auto handler = bottle->ElementLayerHandler()) handler->RestoreLayer();
    }
    highlights.clear();
}

// Looks for a tube in a fixed order: the locked one that was tapped, the first locked tube of full
// size, the first locked mini tube. Only when none is locked does it build a new tube, on a place
// that a bagged tube left.
void InGameGroup::AddTube() {
    Ref<Bottle> target;
    // A tapped tube that has been unlocked since is passed over, and the search goes on as if
    // nothing had been tapped.
    if (bottleClickedUnlock && bottleClickedUnlock->isLockBottle) target = bottleClickedUnlock;
    const auto lockedOfKind = [this](bool mini) {
        const auto found = std::ranges::find_if(
            m_ListBottle, [mini](const Ref<Bottle>& b) { return b && b->isLockBottle && b->isMiniBottle == mini; });
        return found != m_ListBottle.end() ? *found : Ref<Bottle>();
    };
    if (!target) target = lockedOfKind(false);
    if (!target) target = lockedOfKind(true);

    if (target) {
        target->UnLockBottle();
        if (Game().isHaveAddTubeSuggestion) RefreshNeedToAddTubeSuggestion();
        RefreshHelperButtons();
        return;
    }
    // With no place left, or with the unlimited helper off, the call ends without any change.
    if (!Game().isHaveAddTubeUnlimited || clearedTubePositions.empty()) return;

    // Places are used oldest first, as BagSequence adds them at the back: if tubes left A and then
    // B, the next new tube stands on A.
    const Vec3 place = clearedTubePositions.front();
    clearedTubePositions.pop_front();
    auto record = std::make_shared<BottleData>();
    record->P = place;
    record->Id = NumBottle();
    record->hasVideo = false;
    record->isLongBottle = false;
    const Ref<Bottle> added = GenerateBottle(record, place, maxTubeInLevel, -1, false);
    added->SetPos(place.x, place.y);
    // Grows from nothing to the configured scale, slightly past it and back.
    added->GetNode().SetScale(0);
    const float full = Config().scaleBottle;
    TweenControl::Scale(
        added, Vec3(full), kAddedTubeGrowSeconds,
        [this, added] {
            // The tube may be gone by the time it has grown. It is unlocked only at full size, and
            // the need for the hint is worked out after that, because an unlock can change the
            // answer.
            if (!added) return;
            added->UnLockBottle();
            if (Game().isHaveAddTubeSuggestion) RefreshNeedToAddTubeSuggestion();
        },
        Ease::OutBack);
    // Needed at once, without waiting for the growth: the place taken above may have been the
    // last, which can turn isCanAddTube false.
    RefreshHelperButtons();
}

// Removes one obstacle per call, ice first: a tube that is both frozen and covered keeps its
// cover.
void InGameGroup::RemoveElement() {
    const Ref<Bottle> bottle = bottleClickedRemoveElement;
    if (!bottle) return;
    if (bottle->IsFrozen()) {
        // The count is set to zero before the call, which is the same one that RemoveSlot makes
        // for a filled bag without touching the count.
        bottle->SetCountFrozen(0);
        bottle->RemoveFrozen();
    } else if (bottle->CountCover() > 0) {
        bottle->SetCountCover(0);
        // Passes the tube's own cover colour, where a filled bag would pass the bag's.
        bottle->RemoveCover(bottle->CoverColor());
    }
}

// Reads the level's records and not the tubes in play. Without a level the answer is false.
bool InGameGroup::CheckHaveElement(TypeNewItem typeItem) const {
    const auto& level = Game().currentLevelData;
    if (!level) return false;
    const auto any = [&](auto test) {
        return std::ranges::any_of(level->B, [&](const std::shared_ptr<BottleData>& b) { return b && test(*b); });
    };
    switch (typeItem) {
        case TypeNewItem::CoverTube: return any([](const BottleData& b) { return b.isCover(); });
        case TypeNewItem::BlockTube: return any([](const BottleData& b) { return b.isBlock(); });
        case TypeNewItem::FrozenTube: return any([](const BottleData& b) { return b.isFrozen(); });
        case TypeNewItem::LockBox: return any([](const BottleData& b) { return b.isLockBox(); });
        // Tag tubes are never reported from here, whatever the level holds.
        case TypeNewItem::TagTube: return false;
        case TypeNewItem::IceFreeze: return any([](const BottleData& b) { return b.isIceFreeze(); });
        case TypeNewItem::Carpet: return any([](const BottleData& b) { return b.isCarpet(); });
        case TypeNewItem::Spawn: return any([](const BottleData& b) { return b.isSpawn(); });
        // Blindness belongs to a single portion of water, so one blind portion in one tube is
        // enough. A portion without BIM counts as not blind.
        case TypeNewItem::Blind:
            return any([](const BottleData& b) {
                return std::ranges::any_of(b.C, [](const WaterData& w) { return w.BIM && w.BIM->IsBlind(); });
            });
    }
    return false;
}

void InGameGroup::ActiveAllFakeTube(bool isActive) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle) bottle->ActiveFakeBottle(isActive, false, bottle->IsFullSameColor());
    }
}

void InGameGroup::TestABValue() {
    Game().isHaveCombo = true;
}

// The two sources that AddTube draws on. BagSequence notes a cleared place only while the
// unlimited helper is on.
bool InGameGroup::isCanAddTube() const {
    return !clearedTubePositions.empty() ||
           std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->isLockBottle; });
}

bool InGameGroup::isHaveMiniTube() const {
    return std::ranges::any_of(m_ListBottle,
                               [](const Ref<Bottle>& b) { return b && b->isLockBottle && b->isMiniBottle; });
}

bool InGameGroup::isHaveBigTubeRA() const {
    return std::ranges::any_of(m_ListBottle,
                               [](const Ref<Bottle>& b) { return b && b->isLockBottle && !b->isMiniBottle; });
}

// Follows the order in AddTube: while a locked tube of full size remains, it would be opened
// first. With one of each kind this is false; after the full-size one is unlocked it is true, if
// the game has mini tubes.
bool InGameGroup::isUnlockMiniBottle() const {
    return Game().isHaveMiniTube && isHaveMiniTube() && !isHaveBigTubeRA();
}

float InGameGroup::minPosXBottle() const {
    float least = 0;
    bool isFirst = true;
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        // The first tube sets the minimum, as starting from 0 would be wrong for a board right of
        // the origin: positions 2 and 3 give 2. With no tubes the result is 0.
        if (!bottle) continue;
        const float x = bottle->GetNode().Position().x;
        least = isFirst ? x : std::min(least, x);
        isFirst = false;
    }
    return least;
}

bool InGameGroup::IsHaveGiantBottle() const {
    return std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->isGiantBottle; });
}

}  // namespace Kavri
