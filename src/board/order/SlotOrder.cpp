/*
 * Runs one order slot in either of two looks, a skeleton bag or a card with a falling gift box.
 * Build makes the nodes of both, Initialize picks one from the game's flag and resets the slot's
 * state, and the later animation calls branch on that choice. Opening, closing and the squash
 * before leaving take a callback that comes after a set length of time, so the caller chains its
 * steps through them. Delayed calls and tweens are tied to the slot or its nodes, and OnDestroy
 * stops those on the nodes it names.
 */
#include "board/order/SlotOrder.h"

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"

namespace Kavri {

namespace {

constexpr const char* ANIM_IDLE = "Idle";
constexpr const char* ANIM_CLOSE = "close";
constexpr const char* ANIM_OPEN = "open";
constexpr const char* kLockedSkin = "empty";
constexpr std::string_view kSkinPrefix = "Tag color/";

/// The second look waits for fixed times instead of clips.
constexpr float kOpenDelayV2 = 0.35f;
constexpr float kCloseExtraV2 = 0.2f;
/// Where the front of the bag and the card sit, from the slot's origin.
constexpr Vec2 kFrontAt{0, -110};
constexpr Vec2 kCardAt{0, -60};
/// The gift box falls from above the screen onto the card.
constexpr Vec2 kBoxHigh{0, 700};
// Level with the bag's own origin, 155 below the slot's.
constexpr Vec2 kBoxLanded{0, -SlotOrder::kFoot};
constexpr float kBoxFall = 0.15f;
constexpr float kPulseStep = 0.08f;
constexpr float kDisappearSeconds = 0.3f;

void PlayClip(const AudioClip& clip) {
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip);
}

// Gives a copy of the entry, or an empty string where the table lacks the colour; the callers take
// an empty string as "keep what is there" or fall back to the locked skin.
template <class Table>
std::string Entry(const Table& table, int colour) {
    const auto found = table.find(colour);
    return found != table.end() ? found->second : std::string();
}

// The colours are left unset here, because OnDoneV2 alone knows the order's colour.
ParticleSpec Burst() {
    return {.playOnEnable = true,
            .duration = 0.2f,
            .bursts = {{0, 26}},
            .lifetime = {0.5f, 0.9f},
            .speed = {300, 800},
            .drag = 2,
            .spin = {-300, 300},
            .size = {18, 40},
            .sizeOverLife = {{0, 1}, {1, 0.3f}},
            .sprites = {Sprite("board/sparkle"), Sprite("board/star")},
            .blend = Blend::Normal};
}

}  // namespace

// The button's white image has alpha 0: it gives taps an area in front of either look without
// being seen. Front has an order offset of 3 so that it is drawn over a tube between it and the
// bag.
Layout SlotOrder::Build() {
    return Group(
               Figure("bag", ANIM_IDLE).Named("Bag").At(0, -kFoot).With<SkeletonAnimationWorldOT>().Bind(skeletonAnim),
               Picture("orders/front_red").Named("Front").At(kFrontAt).OrderOffset(3).Inactive().Bind(imgFront),
               Group(Picture("orders/slot_red").Named("Card").At(kCardAt).Bind(imgSlotv2),
                     Figure("order_box", "idle")
                         .Named("Box")
                         .At(kBoxLanded)
                         .Inactive()
                         .With<SkeletonAnimationWorldOT>()
                         .Bind(skeletonAnimBoxV2))
                   .Named("SecondLook")
                   .Inactive()
                   .Bind(animV2Holder),
               Layout("Buy")
                   .Size(190, 230)
                   .At(0, -kFoot + 100)
                   .With<Image>(Sprite::White())
                   .Alpha(0)
                   .AsButton()
                   .Bind(btn))
        .Size(200, 2 * kFoot);
}

void SlotOrder::OnStart() {
    btn->onClick.Subscribe(*this, [this] {
        // Only a locked bag answers.
        if (onTapLocked) onTapLocked();
        // The click sounds even when no one has set onTapLocked.
        PlayClip(Config().soundConfig->GetSfxButton());
    });
}

// The burst is destroyed here too, since the slot can go before the delayed call in OnDoneV2 that
// would remove it.
void SlotOrder::OnDestroy() {
    TweenControl::KillAllTweenTrans(*this);
    TweenControl::KillAllTweenTrans(skeletonAnim);
    TweenControl::KillAllTweenTrans(skeletonAnimBoxV2);
    TweenControl::KillAllTweenTrans(imgSlotv2);
    if (currentObjFX) currentObjFX->Destroy();
}

// Can be called again to give the slot a new order. isV2 is read only here, so a change of the
// game's flag leaves the look alone until the next call.
void SlotOrder::Initialize(int colorIndex) {
    isInProgressDone = false;
    isDone = false;
    isBagFlyingIn = false;
    isV2 = Game().isAnimOrderV2;
    IsLocked = colorIndex == kNoColor;
    btn->SetInteractable(IsLocked);
    ColorID = colorIndex;
    if (!IsLocked) {
        // A colour without an entry keeps the sprite set before, instead of blanking the picture.
        if (const std::string front = Entry(Game().dictImgFrontSlot, colorIndex); !front.empty())
            imgFront->sprite = front;
        if (const std::string card = Entry(Game().dictImgSlotV2, colorIndex); !card.empty()) imgSlotv2->sprite = card;
    }
    std::string skin = IsLocked ? kLockedSkin : Entry(Game().dictNameSkinTagBottle, colorIndex);
    // The table's names carry a folder that the skins here lack: "Tag color/red" becomes "red".
    if (skin.starts_with(kSkinPrefix)) skin.erase(0, kSkinPrefix.size());
    // An unlisted colour gets the locked skin as well, though IsLocked stays false and the slot
    // still takes that colour.
    if (skin.empty()) skin = kLockedSkin;
    skeletonAnim->SetSkin(skin);

    SetActive(imgFront, false);
    SetActive(skeletonAnim, !isV2);
    SetActive(animV2Holder, isV2);
    if (isV2) {
        // Card and box stand in for each other: a locked slot shows the box, an open order shows
        // the card.
        SetActive(imgSlotv2, !IsLocked);
        SetActive(skeletonAnimBoxV2, IsLocked);
        // DropBox lifts the box to kBoxHigh, so its resting place is set again here.
        skeletonAnimBoxV2->GetNode().SetLocalPosition(kBoxLanded);
        skeletonAnimBoxV2->SetSkin(skin);
    }
    OnIdleBox();
    SetLayer(0);
}

// After Unlock alone, ColorID is still kNoColor, so no real colour matches until Initialize gives
// the slot one.
bool SlotOrder::CanTake(int colour) const {
    return !IsLocked && !isInProgressDone && !isBagFlyingIn && ColorID == colour;
}

// Changes only the flag and the button; the skin, the card and ColorID wait for Initialize.
void SlotOrder::Unlock() {
    IsLocked = false;
    btn->SetInteractable(false);
}

void SlotOrder::PopIn() {
    TweenControl::ScaleFromZero(*this, 0.35f, {}, Ease::OutBack);
}

void SlotOrder::OnIdleBox() {
    skeletonAnim->SetAnimation(ANIM_IDLE, false);
}

// Moves both skeletons, whichever is shown. The front picture keeps its own offset from Build.
void SlotOrder::SetLayer(int layer) {
    skeletonAnim->GetNode().orderOffset = layer;
    skeletonAnimBoxV2->GetNode().orderOffset = layer;
}

void SlotOrder::SetActiveFront(bool active) {
    SetActive(imgFront, active);
}

void SlotOrder::OnOpenBox(Action callback) {
    PlayClip(Config().soundConfig->GetOrderbagOpen());
    if (isV2) {
        TweenControl::DelayCall(*this, kOpenDelayV2, std::move(callback));
    } else {
        PlayBagClip(ANIM_OPEN, std::move(callback));
    }
}

// In the second look the wait is 0.8 + 0.2 = 1 s with the default delay. Counted from the same
// moment as OnDoneV2, that is 0.05 s after the box has landed.
void SlotOrder::OnCloseBox(Action callback) {
    PlayClip(Config().soundConfig->GetOrderbagClosed());
    if (isV2) {
        TweenControl::DelayCall(*this, timeDelayAnimV2 + kCloseExtraV2, std::move(callback));
    } else {
        // The front would otherwise cover the bag while it closes.
        SetActive(imgFront, false);
        PlayBagClip(ANIM_CLOSE, std::move(callback));
    }
}

void SlotOrder::PlayBagClip(const char* clip, Action callback) {
    // The clip is only the bag's look: a hidden skeleton neither advances nor keeps its callbacks, and another clip
    // would end this one unheard. The bag goes on when the clip would end, on a call that only its own end cancels.
    skeletonAnim->SetAnimation(clip, false);
    const Ref<Skeleton> skeleton = skeletonAnim->thisSkeletonControl();
    const Clip* played = skeleton ? skeleton->Data().FindClip(clip) : nullptr;
    // A missing skeleton or clip gives a wait of 0, so the callback is still made and the caller's
    // sequence does not stall.
    TweenControl::DelayCall(*this, played ? played->length : 0, std::move(callback));
}

// With the default delay of 0.8 s, the burst and the pulse start at once, the box's clip starts
// and the burst goes at 0.7 s, the box begins to fall at 0.8 s, and it lands and hides the card at
// 0.95 s. The pulse takes 5 x 0.08 = 0.4 s, so it is over before the box moves.
void SlotOrder::OnDoneV2() {
    ParticleSpec burst = Burst();
    const auto colour = Game().dictColor.find(ColorID);
    if (colour != Game().dictColor.end()) burst.colors = {colour->second, kWhite};
    Node& effect = Emitter(std::move(burst)).Named("Burst").Scale(0.6f).OrderOffset(5).Spawn(GetNode());
    effect.SetPosition(imgSlotv2->GetNode().Position());
    currentObjFX = effect;

    const Ref<Node> card = imgSlotv2->GetNode();
    Motion pulse = Sequence(card);
    for (const float scale : {0.9f, 1.2f, 1.1f, 1.15f, 1.1f}) {
        pulse.Append(Tween(card).ScaleTo(scale, kPulseStep).Ease(Ease::InBack));
    }
    if (const std::string done = Entry(Game().dictImgSlotDoneV2, ColorID); !done.empty()) imgSlotv2->sprite = done;
    DropBox();
    const Ref<SlotOrder> self = *this;
    // The slot may be gone when this call comes, so self is tested before use. Clearing
    // currentObjFX afterwards keeps OnDestroy from destroying the burst a second time.
    TweenControl::DelayCall(*this, timeDelayAnimV2 - 0.1f, [self] {
        if (!self) return;
        self->skeletonAnimBoxV2->SetAnimation("animation", false);
        if (self->currentObjFX) self->currentObjFX->Destroy();
        self->currentObjFX = {};
    });
    PlayClip(Config().soundConfig->GetCompleteBag());
}

// The box is shown and lifted before the delay starts, so it waits out of the way at 700 and then
// falls 855 units in 0.15 s. The card is hidden only on landing, when the box takes its place.
void SlotOrder::DropBox() {
    Node& box = skeletonAnimBoxV2->GetNode();
    box.SetActive(true);
    box.SetLocalPosition(kBoxHigh);
    const Ref<Image> card = imgSlotv2;
    Tween(box).MoveLocalTo(Vec3(kBoxLanded, 0), kBoxFall).Ease(Ease::Linear).Delay(timeDelayAnimV2).OnComplete([card] {
        SetActive(card, false);
    });
}

// Squashes for 0.2 s and recovers for 0.1 s, then calls back. It scales the look and not the slot,
// whose own scale belongs to PopIn and PlayDisappearAnimation.
void SlotOrder::ScalePreMoveOut(Action callback) {
    Node& look = Look();
    Sequence(look)
        .Append(Tween(look).ScaleTo(Vec3(1.1f, 0.8f, 1), 0.2f).Ease(Ease::InBack))
        .Append(Tween(look).ScaleTo(1, 0.1f).Ease(Ease::InBack))
        .Call(std::move(callback));
}

Node& SlotOrder::Look() const {
    return isV2 ? *animV2Holder : skeletonAnim->GetNode();
}

void SlotOrder::PlayDisappearAnimation() {
    // Each step scales this stored value, not the current one, so the shrink is linear: half size
    // at 0.15 s. The slot destroys itself at the end, and callers must not count on it after that.
    const Vec3 start = GetNode().Scale();
    const Ref<Node> slot = GetNode();
    Tween(GetNode())
        .Value(0, 1, kDisappearSeconds,
               [slot, start](float t) {
                   if (slot) slot->SetScale(start * (1 - std::clamp(t, 0.0f, 1.0f)));
               })
        .Ease(Ease::Linear)
        .OnComplete([slot] {
            if (slot) slot->Destroy();
        });
}

}  // namespace Kavri
