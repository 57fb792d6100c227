// The obstacles that a tube carries: their counters, their views, and the way each one goes.
#include "board/liquid/TubeShape.h"
#include "board/obstacle/BottleBlock.h"
#include "board/obstacle/BottleCover.h"
#include "board/obstacle/BottleFrozen.h"
#include "board/obstacle/BottleKeyHolder.h"
#include "board/obstacle/BottleTag.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/ObstacleEffects.h"
#include "board/tube/Bottle.h"
#include "board/tube/ITubeHost.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/FeatureEvents.h"
#include "core/motion/TemplateHelper.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/Utils.h"

namespace Kavri {

namespace {

// The ice's stages, for the look that cracks a little with each order: a new block shows the whole, the first hit
// the fourth stage, and then the count left.
constexpr int kWholeIceStage = 5;
constexpr int kFirstHitStage = 4;
constexpr int kLastStage = 3;

constexpr float kCoverUnveilDelay = 1;
constexpr float kCoverTickDelay = 0.09f;
constexpr float kIceBreakDelay = 0.1f;
constexpr float kIceBurstBelow = 0.5f;
constexpr float kIceBurstSeconds = 1.5f;
constexpr float kStagedChipSeconds = 0.5f;
constexpr float kStagedBreakSeconds = 3;
constexpr float kStagedFlightSeconds = 0.85f;
constexpr float kWobbleSeconds = 0.5f;

void PlayClip(const AudioClip& clip, float volume = 1) {
    // Without a sound controller the clip is simply skipped, so the obstacle code can ask for
    // sounds unconditionally.
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip, volume);
}

// The template is a function-local static: it is built on the first call, and the reference handed
// out stays good for the rest of the run.
const Template& prefabBottleCover() {
    static const Template kTemplate = Template::Of<BottleCover>();
    return kTemplate;
}
const Template& prefabBottleTag() {
    static const Template kTemplate = Template::Of<BottleTag>();
    return kTemplate;
}
const Template& prefabBottleBlock() {
    static const Template kTemplate = Template::Of<BottleBlock>();
    return kTemplate;
}
const Template& prefabBottleFrozen() {
    // Both ice looks are the same class built with a different argument, so each template needs a
    // name and a factory of its own to keep the two apart.
    static const Template kTemplate{"BottleFrozen", [] { return Make<BottleFrozen>(BottleFrozen::Look::Plain); }};
    return kTemplate;
}
const Template& prefabBottleFrozenV2() {
    static const Template kTemplate{"BottleFrozenV2", [] { return Make<BottleFrozen>(BottleFrozen::Look::Staged); }};
    return kTemplate;
}
/// Obstacle views come and go with every level, so each kind is kept in a pool of its own.
template <class T>
Ref<T> CloneView(const Template& view, AnyNode parent) {
    // Runs on every spawn, ahead of the clone, so a repeated call with the same template is normal
    // here.
    TemplateHelper::SetUpTemplate(view);
    return TemplateHelper::Clone<T>(view, parent);
}

/// A holder has a key for each slot, so each capacity is a template of its own.
Template prefabBottleKeyHolder(int slots) {
    // The slot count is part of the name, so 4 slots give "BottleKeyHolder4". The factory captures
    // the count by value because it can run after this function has returned.
    return {"BottleKeyHolder" + std::to_string(slots), [slots] { return Make<BottleKeyHolder>(slots); }};
}

}  // namespace

// Returns -1 when there is no cover, and the other cover methods use that as their test. Entry 0
// of OBIM is read as soon as isCover() holds, so the list must have an entry by then.
int Bottle::CoverColor() const {
    return IsSpecial() && bottleData->isCover() && bottleData->OBIM[0].Obj ? bottleData->OBIM[0].Obj->CI : -1;
}

int Bottle::CountCover() const {
    return CoverColor() < 0 ? 0 : bottleData->OBIM[0].Obj->TA;
}

// Does nothing without a cover, so a late call cannot write into another obstacle's entry.
void Bottle::SetCountCover(int n) {
    if (CoverColor() >= 0) bottleData->OBIM[0].Obj->TA = n;
}

bool Bottle::IsFrozen() const {
    return IsSpecial() && bottleData->isFrozen();
}

// Zero covers both a tube with no ice and ice whose entry has no Obj.
int Bottle::CountFrozen() const {
    return IsFrozen() && bottleData->OBIM[0].Obj ? bottleData->OBIM[0].Obj->TA : 0;
}

void Bottle::SetCountFrozen(int n) {
    if (IsFrozen() && bottleData->OBIM[0].Obj) bottleData->OBIM[0].Obj->TA = n;
}

bool Bottle::IsBlocked() const {
    return IsSpecial() && bottleData->isBlock();
}

bool Bottle::IsTagBottle() const {
    return IsSpecial() && bottleData->isTag();
}

// The tag's colour sits in the entry itself, while the cover keeps its colour in the entry's Obj.
// With no tag the answer is -1.
int Bottle::IdColorTagBottle() const {
    return IsTagBottle() ? bottleData->OBIM[0].CI : -1;
}

bool Bottle::IsIceFreezeBottle() const {
    return IsSpecial() && bottleData->isIceFreeze();
}

// Carpet and lock box skip the IsSpecial() test that the obstacles above go through, so bottleData
// is checked for null here.
bool Bottle::IsCarpet() const {
    return bottleData && bottleData->isCarpet();
}

bool Bottle::IsLockBox() const {
    return bottleData && bottleData->isLockBox();
}

// Zero stands for no lock box, and RemoveLockBox writes that same value.
int Bottle::IdLockBox() const {
    return IsLockBox() ? bottleData->OVBIM->KLT : 0;
}

void Bottle::SpawnCover(int coverClr) {
    coverElement = CloneView<BottleCover>(prefabBottleCover(), body ? body : Ref<Node>(GetNode()));
    BottleCover& cover = *coverElement;
    cover.GetNode().SetRotation(Vec3(0));
    cover.GetNode().SetActive(true);
    AddFeatureBottleTransform(coverElement);
    SetActive(cover.iconDoneCover, false);
    // A cover from the pool may have been unveiled, which shrinks its badge away.
    cover.tubeCover->GetNode().SetScale(1);
    cover.tubeCover->color = kWhite;
    for (const Ref<SkeletonAnimationWorldOT>& anim : cover.lstAnimCover) {
        SetActive(anim, true);
        anim->SetAnimation("idle", false);
    }
    cover.waterTubeCover->color = Game().dictColor[coverClr].WithAlpha(1);
    cover.txtCover->SetNumber(CountCover());
    SetActive(cover.txtCover, true);
    // SpawnFrozen writes this field too, so it refers to whichever of the two views was spawned
    // last.
    elementLayerHandler = cover.layerHandler;
}

void Bottle::SpawnTag() {
    tagElement = CloneView<BottleTag>(prefabBottleTag(), parentElement ? parentElement : Ref<Node>(GetNode()));
    tagElement->GetNode().SetRotation(Vec3(0));
    tagElement->GetNode().SetActive(true);
    AddFeatureBottleTransform(tagElement);
    const auto skin = Game().dictNameSkinTagBottle.find(IdColorTagBottle());
    // A colour with no entry in the dictionary leaves the tag's current skin as it is.
    if (skin != Game().dictNameSkinTagBottle.end()) tagElement->tagAnimation->SetSkin(skin->second);
}

void Bottle::SpawnKeyHolder() {
    // Takes the larger of the two, so the holder has a key for each custom colour entry even when
    // there are more of them than the tube's capacity.
    const int slots = std::max(m_MaxColor, static_cast<int>(m_LstCustomColorData.size()));
    keyElement =
        CloneView<BottleKeyHolder>(prefabBottleKeyHolder(slots), parentElement ? parentElement : Ref<Node>(GetNode()));
    keyElement->GetNode().SetRotation(Vec3(0));
    keyElement->GetNode().SetActive(true);
    AddFeatureBottleTransform(keyElement);
    // Each key floats in the middle of its layer, however tall the glass's layers are.
    const Chamber& chamber = TubeShape::Of(model).Main();
    std::vector<float> heights;
    for (int slot = 0; slot < slots; ++slot) {
        const auto layer = static_cast<float>(slot);
        // The middle is the mean of the layer's lower and upper levels. If the levels were 0, 1
        // and 2, slot 0 would get 0.5 and slot 1 would get 1.5.
        heights.push_back((chamber.LevelOf(layer, m_MaxColor) + chamber.LevelOf(layer + 1, m_MaxColor)) / 2);
    }
    keyElement->PlaceKeys(std::move(heights));
}

void Bottle::SpawnFrozen() {
    // The host decides the look when there is one, and the game-wide flag does otherwise.
    // RemoveFrozen later asks the view for its look, so a change of the setting does not affect
    // ice already on the board.
    const bool isStaged = m_Host ? m_Host->IsIceStaged() : Game().isHaveAnimBreakIce;
    const auto look = isStaged ? BottleFrozen::Look::Staged : BottleFrozen::Look::Plain;
    frozenElement = CloneView<BottleFrozen>(isStaged ? prefabBottleFrozenV2() : prefabBottleFrozen(),
                                            body ? body : Ref<Node>(GetNode()));
    BottleFrozen& frozen = *frozenElement;
    frozen.GetNode().SetRotation(Vec3(0));
    frozen.GetNode().SetActive(true);
    AddFeatureBottleTransform(frozenElement);
    frozen.animFrozen->SetAnimation(
        look == BottleFrozen::Look::Staged ? "idle" + std::to_string(kWholeIceStage) : "idle", false);
    SetActive(frozen.objTxtFrozen, true);
    SetActive(frozen.txtFrozen, true);
    frozen.txtFrozen->SetNumber(CountFrozen());
    elementLayerHandler = frozen.layerHandler;
    // Remembers the starting count, because the data only holds what is left. RemoveFrozenV2 needs
    // it to recognise the first hit and ice that took a single hit.
    originIceCount = bottleData->OBIM[0].Obj ? bottleData->OBIM[0].Obj->TA : 0;
}

void Bottle::SpawnBlock() {
    blockElement = CloneView<BottleBlock>(prefabBottleBlock(), body ? body : Ref<Node>(GetNode()));
    blockElement->GetNode().SetRotation(Vec3(0));
    blockElement->GetNode().SetActive(true);
    AddFeatureBottleTransform(blockElement);
    blockElement->blockAnim->SetAnimation("day leo 1", false);
}

// Counts the cover down by one for a matching colour and ignores any other. With a count of 2, the
// first match shows 1 and returns; the second reaches 0 and starts the unveiling.
void Bottle::RemoveCover(int colorID) {
    if (CoverColor() < 0 || colorID != CoverColor() || !coverElement) return;
    SetCountCover(CountCover() - 1);
    const Ref<BottleCover> cover = coverElement;
    cover->txtCover->SetNumber(std::max(CountCover(), 0));
    if (CountCover() > 0) return;

    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_COVER_TUBE);
    SetActive(cover->txtCover, false);
    // Dropped at once, before the animation plays, so the data no longer lists the obstacle while
    // its view is still going. The local cover reference keeps the view at hand for the delayed
    // call.
    bottleData->OBIM.clear();
    SetActive(cover->iconDoneCover, true);
    cover->OnDone();
    PlayerData().Vibrate(HapticType::MediumImpact);
    // Stays set until the unveil callback below clears it, one second later.
    isMoving = true;

    const Ref<Bottle> self = *this;
    TweenControl::DelayCall(*this, kCoverUnveilDelay, [self, cover] {
        if (cover) cover->Unveil();
        if (self) self->isMoving = false;
        PlayClip(Config().soundConfig->GetUncoverTube());
    });
    TweenControl::DelayCall(*this, kCoverTickDelay, [] { PlayClip(Config().soundConfig->GetUncoverTubeCheckMark()); });
}

// Takes one hit off the ice. Staged ice is handed over before the count is touched, so a hit is
// counted once whichever look the tube has.
void Bottle::RemoveFrozen() {
    if (!IsFrozen() || !frozenElement) return;
    if (frozenElement->look() == BottleFrozen::Look::Staged) return RemoveFrozenV2();

    SetCountFrozen(CountFrozen() - 1);
    const Ref<BottleFrozen> frozen = frozenElement;
    frozen->txtFrozen->SetNumber(std::max(CountFrozen(), 0));
    const Vec3 burstAt = GetNode().Position() - Vec3(0, kIceBurstBelow, 0);
    // Ice still holding only chips and cracks quietly: a count of 3 drops to 2 and ends here,
    // without setting isMoving. A count of 1 drops to 0 and goes on to the full break.
    if (CountFrozen() > 0) {
        obstacle_fx::IceChips(GetNode().Parent(), burstAt, kIceBurstSeconds);
        PlayClip(Config().soundConfig->GetIceBreakCrack(), 0.45f);
        return;
    }

    BreakFrozenOpen(frozen);
    obstacle_fx::IceChips(GetNode().Parent(), burstAt, kIceBurstSeconds);
    const Ref<Bottle> self = *this;
    TweenControl::DelayCall(*this, kIceBreakDelay, [self, frozen] {
        PlayClip(Config().soundConfig->GetIceBreakFull(), 0.6f);
        if (!frozen) return;
        // The view is hidden and isMoving cleared only when the clip has ended, so the tube stays
        // busy through both the short delay and the cracking.
        frozen->animFrozen->SetAnimation("cracking", false, [self, frozen] {
            SetActive(frozen, false);
            if (self) self->isMoving = false;
        });
    });
}

// The staged form of RemoveFrozen, with the same countdown but a wobble on each hit and a crack
// stage picked from the hits left.
void Bottle::RemoveFrozenV2() {
    if (!IsFrozen() || !frozenElement) return;
    const Ref<Bottle> self = *this;
    Tween(*this)
        .Value(
            0, 1, kWobbleSeconds,
            [self](float t) {
                if (self) {
                    // Each step is measured from startPos() and not from the current position, so
                    // the offsets do not add up.
                    self->GetNode().SetPosition(self->startPos() + Vec3(Utils::DampedOscillation(0.1f, 5, t, 5), 0, 0));
                }
            })
        .OnComplete([self] {
            // Puts the tube exactly back in place, whatever offset the last step left.
            if (self) self->GetNode().SetPosition(self->startPos());
        });

    SetCountFrozen(CountFrozen() - 1);
    const Ref<BottleFrozen> frozen = frozenElement;
    frozen->txtFrozen->SetNumber(std::max(CountFrozen(), 0));
    const Vec3 burstAt = GetNode().Position() - Vec3(0, kIceBurstBelow, 0);
    if (CountFrozen() > 0) {
        obstacle_fx::IceChips(GetNode().Parent(), burstAt, kStagedChipSeconds);
        // Starting from 5, hits leave 4, 3, 2, 1 and show those same stages. Starting from 8, the
        // first hit leaves 7 and shows stage 4, then 6, 5 and 4 are clamped to stage 3. Starting
        // from 3, the first hit leaves 2 but still shows stage 4, and the next shows stage 1.
        const int stage =
            CountFrozen() == originIceCount - 1 ? kFirstHitStage : std::clamp(CountFrozen(), 1, kLastStage);
        frozen->animFrozen->SetAnimation("idle" + std::to_string(stage), false);
        PlayClip(Config().soundConfig->GetIceBreakCrack(), 0.45f);
        return;
    }

    BreakFrozenOpen(frozen);
    // The shatter flies between two marker nodes when the tube has them, otherwise from the tube's
    // position to the burst point below it.
    const Vec3 from = vfxBreakIceFrom ? vfxBreakIceFrom->Position() : GetNode().Position();
    const Vec3 to = vfxBreakIceTo ? vfxBreakIceTo->Position() : burstAt;
    obstacle_fx::IceShatter(GetNode().Parent(), from, to, kStagedFlightSeconds, kStagedBreakSeconds);
    // Ice that started at 1 breaks straight from the whole look, with no cracked stage shown
    // before, and so has a clip of its own.
    frozen->animFrozen->SetAnimation(originIceCount == 1 ? "crack5" : "crack", false, [self, frozen] {
        SetActive(frozen, false);
        if (self) self->isMoving = false;
    });
    PlayClip(Config().soundConfig->GetIceBreakFull(), 0.6f);
}

// The part of the break that both looks share. It empties OBIM, so callers must have finished with
// the count. It also sets isMoving, which the caller's closing animation has to clear.
void Bottle::BreakFrozenOpen(const Ref<BottleFrozen>& frozen) {
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_BREAK_ICE);
    SetActive(frozen->txtFrozen, false);
    SetActive(frozen->objTxtFrozen, false);
    bottleData->OBIM.clear();
    // Taps wait until the ice has shattered.
    isMoving = true;
}

// Only the view shakes; the count is left alone.
void Bottle::ShakeFrozen() {
    if (frozenElement) frozenElement->PlayShake(0.3f, 0.15f, 12);
}

void Bottle::RemoveLockBox() {
    if (!IsLockBox()) return;
    bottleData->OVBIM->KLT = 0;
    // The tube grows back from zero width and height to its starting scale, with its depth kept
    // throughout.
    TweenControl::ScaleFromCustom(*this, Vec3(0, 0, startScale.z), startScale, 0.3f, {}, Ease::Linear, 0.2f);
}

// Clears the data alone: no animation runs and isMoving is not touched.
void Bottle::RemoveIceFreeze() {
    if (IsIceFreezeBottle()) bottleData->OBIM.clear();
}

void Bottle::RemoveCarpet() {
    if (!IsCarpet()) return;
    bottleData->OVBIM->Id = 0;
    bottleData->OVBIM->CAI = 0;
    // Only the height starts from zero, so the tube rises from flat, and the OutBack ease carries
    // it slightly past full size before it settles.
    TweenControl::ScaleFromCustom(*this, Vec3(startScale.x, 0, startScale.z), startScale, 0.7f, {}, Ease::OutBack);
}

void Bottle::SetKeyAndLockBoxVisibility(bool val) {
    SetActive(keyElement, val);
    SetActive(lockBox, val);
}

void Bottle::Cheat_UnlockIceAndCover() {
    if (IsFrozen()) {
        // RemoveFrozen takes one more off, giving -1. That fails its "more left" test, so the ice
        // breaks in one call, and the number shown is held at 0.
        SetCountFrozen(0);
        RemoveFrozen();
    }
    if (CoverColor() > 0) {
        // Zeroing the count leaves the colour readable, so RemoveCover is still given a match and
        // goes straight to the unveiling.
        SetCountCover(0);
        RemoveCover(CoverColor());
    }
}

}  // namespace Kavri
