// What a tube accepts and gives up, how it completes, and what a pour uncovers: keys, hidden layers, locked slots.
#include <set>

#include "board/liquid/WaterSteam.h"
#include "board/liquid/WaterUpController.h"
#include "board/obstacle/BottleBlock.h"
#include "board/obstacle/BottleKeyHolder.h"
#include "board/obstacle/LockBox.h"
#include "board/rescue/PropFloatInsideBottle.h"
#include "board/tube/Bottle.h"
#include "board/tube/ITubeHost.h"
#include "board/tube/KeyPositions.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/Controllers.h"
#include "core/framework/FeatureEvents.h"
#include "core/motion/TweenControl.h"
#include "core/record/HybridData.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

namespace {

/// A mini tube opens one of its slots for each video watched.
constexpr int kMiniTubeSlots = 4;
/// A revealed overlay lingers this long, so that the reveal's sparkle covers it.
constexpr float kRevealOverlayDelay = 0.1f;
/// Over the tube's mouth, and in front of the board.
constexpr float kKeyLift = 0.2f;
// Subtracted from z where CheckHaveKey places the key, so a larger value here brings the key
// further forward.
constexpr float kKeyForward = 3;

// Decides which end of the tube gives up layers: slot 0 first in tap mode, the last slot
// otherwise. NumColorCanRemove and RemoveColor must both follow it, or the count would describe
// one end and the erase would take the other.
bool IsTapMode() {
    return IDataExt::Game().specialGameplay == SpecialGameplay::Tap;
}

// Without a sound controller the clip is dropped silently, so callers need no check of their own.
void PlayClip(const AudioClip& clip, float volume = 1) {
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip, volume);
}

}  // namespace

// A locked mini tube is full once its opened slots are filled. With m_MaxColor 4 and countRA 1, a
// single layer gives 1 - 1 + 4 == 4, so the tube is full at one layer.
bool Bottle::IsFull() const {
    if (isLockBottle && isMiniBottle) return ColorCount() - countRA + kMiniTubeSlots == m_MaxColor;
    return ColorCount() == m_MaxColor;
}

// More than a query: a true result also sets isDone, after which NumColorCanRemove gives 0. Call
// it only when the tube may really be marked as finished. A spawn tube and a mini tube that is
// still locked never qualify.
bool Bottle::IsFullSameColor() {
    if (!IsFull() || IsSpawn() || IsEmpty() || (isLockBottle && isMiniBottle)) return false;
    const ColorData& bottom = *m_ListColor[0];
    // The blind mode hides every layer, so there a hidden layer counts by its colour alone.
    if (bottom.IsBlind() && !isBlindChallenge) return false;
    // IsFull has already passed for a tube that is not a locked mini one, so m_MaxColor is also
    // the number of layers and each slot read here exists.
    for (int slot = 1; slot < m_MaxColor; ++slot) {
        const ColorData& layer = *m_ListColor[slot];
        if (layer.CI != bottom.CI || (layer.IsBlind() && !isBlindChallenge)) return false;
    }
    isDone = true;
    return true;
}

// An empty tube counts as complete too. Through IsFullSameColor this can set isDone.
bool Bottle::IsComplete() {
    return IsFullSameColor() || IsEmpty();
}

// Compares each layer below the top with the top's colour and requires it to be showing. The top's
// own hidden state is not tested, and a single layer passes because nothing lies below it.
bool Bottle::IsSameColor() const {
    if (IsEmpty()) return false;
    const int top = LastColor();
    return std::all_of(m_ListColor.begin(), m_ListColor.end() - 1,
                       [top](const auto& layer) { return layer->CI == top && !layer->IsBlind(); });
}

// Counts the layers directly below the top that share its colour, leaving out the top itself:
// blue, red, red, red gives 2. Hidden layers count here by their colour, unlike in IsSameColor.
int Bottle::NumWaterSameColor() const {
    if (ColorCount() < 2) return 0;
    const int top = LastColor();
    int same = 0;
    for (int slot = ColorCount() - 2; slot >= 0 && m_ListColor[slot]->CI == top; --slot) ++same;
    return same;
}

// Answers for one colour and not for an amount; NumColorCanAdd gives the room. A tag tube holds to
// its own colour even while it is empty, because that test comes before the one for emptiness.
bool Bottle::IsCanAddColor(int colorCheck) const {
    if (IsFull() || CoverColor() >= 0 || IsFrozen() || IsLockBox() || IsCarpet()) return false;
    if (IsTagBottle() && colorCheck != IdColorTagBottle()) return false;
    return IsEmpty() || LastColor() == colorCheck;
}

// The room left, by the same sum as IsFull, so it reaches 0 exactly when that turns true. A locked
// mini tube with m_MaxColor 4, countRA 2 and one layer has 4 + 2 - 1 - 4 = 1 slot left.
int Bottle::NumColorCanAdd() const {
    if (isLockBottle && isMiniBottle) return m_MaxColor + countRA - ColorCount() - kMiniTubeSlots;
    return m_MaxColor - ColorCount();
}

// The length of the run that can leave in one pour. From the bottom, blue, hidden red, red, red
// gives 2 outside tap mode: the hidden layer ends the run although its colour matches. In tap mode
// the same tube gives 1, the blue layer.
int Bottle::NumColorCanRemove() const {
    if (IsEmpty() || IsLockBox() || IsCarpet() || IsBlocked() || isDone) return 0;
    if (ColorCount() == 1) return 1;
    // The layer that leaves first goes even if hidden; those behind it follow only while they show its colour.
    const auto run = [](auto first, auto last) {
        const int colour = (*first)->CI;
        return 1 + static_cast<int>(
                       std::find_if(std::next(first), last,
                                    [colour](const auto& layer) { return layer->CI != colour || layer->IsBlind(); }) -
                       std::next(first));
    };
    return IsTapMode() ? run(m_ListColor.begin(), m_ListColor.end()) : run(m_ListColor.rbegin(), m_ListColor.rend());
}

// Reads the front of the pool that AddColorSpawn and RemoveColorSpawn edit. The at() calls throw
// when there is no entry or no colour left, so the caller must know that one is there.
int Bottle::ColorNextSpawn() const {
    return bottleData->OBIM.at(0).NC.at(0);
}

// Only a cover or ice counts here. A lock box or a carpet also makes IsCanAddColor refuse, but
// neither makes this true.
bool Bottle::CanUnlockWithKey() const {
    return CoverColor() >= 0 || IsFrozen();
}

// New layers go on at the top end, hidden while the blind challenge runs. With haveAnim the redraw
// and the unblocking in ResetAfterAddColor are skipped here, so the animated path has to run them
// itself.
void Bottle::AddColor(int colorId, int numColor, bool haveAnim) {
    for (int i = 0; i < numColor; ++i) {
        auto layer = std::make_shared<ColorData>();
        layer->CI = colorId;
        layer->Id = isBlindChallenge ? ColorData::kHidden : ColorData::kVisible;
        m_ListColor.push_back(std::move(layer));
    }
    if (!haveAnim) ResetAfterAddColor();
}

void Bottle::ResetAfterAddColor() {
    ResetWaterColor(false, false);
    // IsFullSameColor stands last because it can set isDone: a tube that is not blocked, or has no
    // block element, leaves here without that mark being touched.
    if (!IsBlocked() || !blockElement || !IsFullSameColor()) return;

    PlayerData().Vibrate(HapticType::MediumImpact);
    // The record is cleared at once, while the block's node stays visible until its animation has
    // ended.
    bottleData->OBIM.clear();
    const Ref<BottleBlock> block = blockElement;
    block->blockAnim->SetAnimation("day leo 2", false, [block] { SetActive(block, false); });
    PlayClip(Config().soundConfig->un_block_tube);
}

// Without animation the layers go and the tube is redrawn before this returns, and no key is
// looked for. With animation the layers also leave the list at once, but the pour, the way back
// and the keys follow through callbacks.
void Bottle::RemoveColor(int numColorRemove, bool haveAnim, bool isMoveLeft, Ref<Bottle> bottleIn, int) {
    m_HasCompleted = false;
    if (isDone && hasEarnedStar) {
        // Only a star that this tube's completion earned goes back.
        hasEarnedStar = false;
        for (Feature* feature : Features()) feature->OnTubeUndone();
    }
    if (!haveAnim) {
        SetActive(waterUpHolder(), false);
        for (int i = 0; i < numColorRemove && !IsEmpty(); ++i) {
            m_ListColor.erase(IsTapMode() ? m_ListColor.begin() : m_ListColor.end() - 1);
        }
        ResetWaterColor(false, false);
        ActiveFakeBottle(true, false, false);
        if (prop) prop->PlayBackward();
        return;
    }

    // Read before the erase below, after which the end of the list would show the next layer's
    // colour or nothing at all.
    const int leaving = IsTapMode() ? FirstColor() : LastColor();
    const Color stream = Game().dictTopColor[leaving];
    for (int i = 0; i < numColorRemove && !IsEmpty(); ++i) {
        m_ListColor.erase(IsTapMode() ? m_ListColor.begin() : m_ListColor.end() - 1);
    }
    for (const Ref<Node>& overlay : m_ListBlind) SetActive(overlay, false);
    // The win check waits on this from now until the keys have reached their locks.
    const int sameBelow = IsSameColor() ? ColorCount() - 1 : 0;
    if (!UncoveredKeyPositions(m_LstCustomColorData, ColorCount(), m_MaxColor, numColorRemove, sameBelow).empty()) {
        IsPlayingAnimtionLockBox = true;
    }

    const Ref<Bottle> self = *this;
    // The first callback ends the stream in the receiving tube, the second starts the way back.
    // CheckHaveKey hangs on that return and is handed the number removed, since the list no longer
    // tells it.
    MoveBottle(
        bottleIn, numColorRemove, isMoveLeft, stream,
        [self] {
            if (self && self->waterStreamBottleIn) self->waterStreamBottleIn->AnimEnd();
        },
        [self, numColorRemove] {
            if (!self) return;
            self->MoveBottleBack(true, false, false, [self, numColorRemove] {
                if (self) self->CheckHaveKey(numColorRemove);
            });
        });
    if (prop) prop->PlayBackward();
}

// Expects the layers to have left already, as ColorCount is passed on as the count after the
// removal. Each key that has a closed box flies there; the others stay where they are.
void Bottle::CheckHaveKey(int numColorRemove) {
    const std::vector<int> positions =
        UncoveredKeyPositions(m_LstCustomColorData, ColorCount(), m_MaxColor, numColorRemove, NumWaterSameColor());
    // Keys released together fly together; the tube is free when the last has turned in its lock.
    auto flying = std::make_shared<int>(0);
    for (const int position : positions) {
        const std::shared_ptr<CustomColorData> key = m_LstCustomColorData[position];
        if (!keyElement || position >= std::ssize(keyElement->listKey)) continue;
        // A box that has already opened, or was never there, takes no key.
        const Ref<ITubeHost> host = m_Host;
        const Ref<LockBox> box = host ? host->LockBoxOf(key->KLT) : Ref<LockBox>();
        if (!box || !box->animLock) continue;

        ++*flying;
        isMoving = true;
        IsPlayingAnimtionLockBox = true;
        const Vec3 aboveTube = GetNode().Position() + Vec3(0, kKeyLift, -kKeyForward);
        const Ref<Bottle> self = *this;
        const Ref<BottleKeyHolder> holder = keyElement;
        keyElement->FlyKey(static_cast<size_t>(position), aboveTube, box->animLock->GetNode().Position(),
                           [self, holder, key, position, host, flying] {
                               // Takes the number and zeroes it in the record in one step, so that
                               // neither UncoveredKeyPositions nor ActiveKeys finds this key
                               // again, while the board still learns which number turned.
                               const int klt = std::exchange(key->KLT, 0);
                               if (host) host->OnKeyTurned(klt);
                               if (holder && position < std::ssize(holder->listKey)) {
                                   SetActive(holder->listKey[position], false);
                               }
                               // With two keys in flight the first landing brings the count to 1
                               // and stops here; the second brings it to 0 and frees the tube. The
                               // flags are cleared before OnKeysLanded, so the board sees a free
                               // tube.
                               if (!self || --*flying > 0) return;
                               self->isMoving = false;
                               self->IsPlayingAnimtionLockBox = false;
                               if (host) host->OnKeysLanded(*self);
                           });
    }
    // No key took off, so no landing will clear the flag that RemoveColor may have set, and the
    // win check would go on waiting.
    if (*flying == 0) IsPlayingAnimtionLockBox = false;
}

// Hides each key first and then shows those whose record still has a number above 0, so a spent
// key or a slot beyond the record stays hidden.
void Bottle::ActiveKeys() {
    if (!keyElement || keyElement->listKey.empty()) return;
    for (size_t slot = 0; slot < keyElement->listKey.size(); ++slot) {
        SetActive(keyElement->listKey[slot], false);
        const bool hasKey =
            slot < m_LstCustomColorData.size() && m_LstCustomColorData[slot] && m_LstCustomColorData[slot]->KLT > 0;
        if (hasKey) keyElement->ShowKey(slot, m_LstCustomColorData[slot]->KLT);
    }
}

// Puts the colour at the front, where ColorNextSpawn reads it next. This reverses a
// RemoveColorSpawn when given the colour that was taken.
void Bottle::AddColorSpawn(int idColor) {
    if (!IsSpawn()) return;
    auto& pool = bottleData->OBIM[0].NC;
    pool.insert(pool.begin(), idColor);
}

void Bottle::RemoveColorSpawn() {
    if (!IsSpawn()) return;
    auto& pool = bottleData->OBIM[0].NC;
    if (!pool.empty()) pool.erase(pool.begin());
}

// Writes into the shared layer object, so another list holding the same pointer sees the new
// colour as well. Nothing is redrawn here.
void Bottle::ChangeColorSpawnbottle(int idColor) {
    if (IsSpawn() && !IsEmpty()) m_ListColor.back()->CI = idColor;
}

// Reveals from the top and returns false when the top already shows. With three hidden red layers
// on top, two are revealed and the third stays hidden, so the progress event is not raised yet.
bool Bottle::UnlockBlind() {
    if (IsEmpty() || !m_ListColor.back()->IsBlind()) return false;
    const auto reveal = [this](int slot) {
        m_ListColor[slot]->Id = ColorData::kRevealed;
        if (slot < std::ssize(lstVfxUnLockBlind) && lstVfxUnLockBlind[slot]) lstVfxUnLockBlind[slot]->Play();
        if (slot < std::ssize(m_ListBlind)) SetActive(m_ListBlind[slot], false);
    };
    const int top = ColorCount() - 1;
    reveal(top);
    // Only the one below, and only if it is the same colour: the rest stay for later pours to uncover.
    if (top > 0 && m_ListColor[top - 1]->IsBlind() && m_ListColor[top - 1]->CI == m_ListColor[top]->CI) {
        reveal(top - 1);
    }
    if (std::ranges::none_of(m_ListColor, [](const auto& layer) { return layer->IsBlind(); })) {
        EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_CLEAR_HIDDEN_BOTTLE);
    }
    PlayClip(Config().soundConfig->GetHiddenWaterReveal());
    return true;
}

// Takes the lowest slot whose overlay is active, so the overlays must match the layers beforehand;
// OnShuffle redraws first for that reason. It works once per tube, but when no overlay is showing
// the flag stays unset and a later shuffle can still reveal.
void Bottle::UnLockRandomBlind() {
    if (IsEmpty() || isUnLockBlindFormShuffle) return;
    const auto showing =
        std::ranges::find_if(m_ListBlind, [](const Ref<Node>& overlay) { return overlay && overlay->IsActiveSelf(); });
    if (showing == m_ListBlind.end()) return;
    const auto slot = static_cast<size_t>(showing - m_ListBlind.begin());
    isUnLockBlindFormShuffle = true;
    if (slot < m_ListColor.size()) m_ListColor[slot]->Id = ColorData::kRevealed;
    if (slot < lstVfxUnLockBlind.size() && lstVfxUnLockBlind[slot]) lstVfxUnLockBlind[slot]->Play();
    const Ref<Node> overlay = *showing;
    TweenControl::DelayCall(*this, kRevealOverlayDelay, [overlay] { SetActive(overlay, false); });
    PlayClip(Config().soundConfig->GetHiddenWaterReveal());
}

void Bottle::RevealAllBlind() {
    if (Game().specialGameplay != SpecialGameplay::Blind) return;
    // Cleared before the redraw; from here on IsFullSameColor judges hidden layers by the ordinary
    // rule and AddColor makes visible ones.
    isBlindChallenge = false;
    for (const auto& layer : m_ListColor) layer->Id = ColorData::kVisible;
    ResetWaterColor(false, false);
}

// Layers below the top are covered whichever value is passed; isActive decides only about the top
// one. Passing false uncovers it and plays its effect.
void Bottle::ActiveBlindChallenge(bool isActive) {
    if (Game().specialGameplay != SpecialGameplay::Blind || !isBlindChallenge || IsEmpty()) return;
    if (skeletonAnim) {
        skeletonAnim->SetAnimation(isSpecialBottle() ? "idle" : "Idle/" + std::to_string(ColorCount() + 1), true);
    }
    SetActive(waterUpHolder(), false);
    const int top = ColorCount() - 1;
    for (int slot = 0; slot < top; ++slot) {
        if (slot < std::ssize(m_ListBlind)) SetActive(m_ListBlind[slot], true);
        DrawLayer(slot, true);
    }
    if (top < std::ssize(m_ListBlind)) SetActive(m_ListBlind[top], isActive);
    if (!isActive && top < std::ssize(lstVfxUnLockBlind) && lstVfxUnLockBlind[top]) lstVfxUnLockBlind[top]->Play();
    DrawLayer(top, isActive);
}

// At most one of the two markers shows: lockObject while the player has a tube in stock, adsObject
// when there is none. A mini or unlocked tube shows neither.
void Bottle::RefreshLockVisibility() {
    const int stock = PlayerData().hybridData.GetResourceCount(ResourceType::AddTube);
    const bool isPlainLock = isLockBottle && !isMiniBottle;
    SetActive(adsObject, isPlainLock && stock <= 0);
    SetActive(lockObject, isPlainLock && stock > 0);
}

// Covers the slots from countRA upward: with countRA 1, slot 0 is open and the rest are covered,
// which matches the room that NumColorCanAdd reports.
void Bottle::UpdateWaterAds() {
    for (int slot = 0; slot < std::ssize(lstWaterAds); ++slot) SetActive(lstWaterAds[slot], slot >= countRA);
}

// A mini tube opens one slot per call and stays locked until the fourth. At that point countRA
// cancels kMiniTubeSlots in IsFull and NumColorCanAdd, so dropping the lock changes neither
// result. Another tube opens fully in one call.
void Bottle::UnLockBottle() {
    if (isMiniBottle) {
        ++countRA;
        UpdateWaterAds();
        if (countRA >= kMiniTubeSlots) {
            isLockBottle = false;
            if (animTagAds) {
                const Ref<Bottle> self = *this;
                animTagAds->SetAnimation("disapear", false, [self] {
                    if (self) SetActive(self->waterAdsHoler, self->countRA < kMiniTubeSlots);
                });
            }
        }
    } else {
        isLockBottle = false;
        SetActive(adsObject, false);
        SetActive(lockObject, false);
    }
    if (const Ref<Particles> sparkle = vfxDone1()) {
        SetActive(sparkle, false);
        SetActive(sparkle, true);
    }
}

}  // namespace Kavri
