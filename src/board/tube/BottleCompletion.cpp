// A tube that has filled with one colour: its sparkle, its cork, and when it tells the board that holds it.
#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeRig.h"
#include "board/rescue/PropFloatInsideBottle.h"
#include "board/tube/Bottle.h"
#include "board/tube/ITubeHost.h"
#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/Controllers.h"
#include "core/framework/FeatureEvents.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

constexpr float kCorkDelay = 0.5f;
constexpr float kFollowUpsAfterCork = 0.1f;
// Each value counts from the start of the completion, not from the pulse before, so the three
// pulses come 0.2 s apart.
constexpr float kHapticGaps[] = {0, 0.2f, 0.4f};

void PlayClip(const AudioClip& clip) {
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip, 1);
}

// An id that the table lacks gives white, and the lookup adds nothing to the table.
Color ColourOf(const std::map<int, Color>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? kWhite : found->second;
}

/// Shows an effect afresh, every particle system under it starting in `start`.
void Burst(const Ref<Particles>& effect, Color start) {
    if (!effect) return;
    // Hidden first so that the new colour is set before anything shows; the search must therefore
    // include inactive systems.
    _BaseBehaviour::SetActive(effect, false);
    for (const Ref<Particles>& particles : effect->GetNode().GetAllInChildren<Particles>(Search::IncludeInactive)) {
        particles->SetStartColor(start);
    }
    _BaseBehaviour::SetActive(effect, true);
    effect->Play();
}

}  // namespace

Ref<Particles> Bottle::vfxDone1() const {
    return Game().isHaveAnimBottleDoneV2 ? vfxDone1_v2 : vfxDone1_v1;
}

Ref<Particles> Bottle::vfxDone2() const {
    return Game().isHaveAnimBottleDoneV2 ? vfxDone2_v2 : vfxDone2_v1;
}

const char* Bottle::BottleDone() {
    return Game().isHaveAnimBottleDoneV2 ? rig::kCloseTube2 : rig::kCloseTube;
}

// Besides hiding the effects it ends the corking state and uncorks the glass, which is how Init
// returns a used tube to its open look.
void Bottle::DisableVfx() {
    SetActive(vfxDone1(), false);
    SetActive(vfxDone2(), false);
    SetActive(vfxDoneIlde, false);
    SetActive(vfxBubble, false);
    m_IsCorking = false;
    if (m_Glass) m_Glass->isCorked = false;
}

// A tube that is not full of one colour goes back under the blind challenge. The completed flag is
// raised before the follow-ups, so a repeated call made during them returns early.
void Bottle::CheckTubeDone() {
    if (IsSpawn()) return;
    if (!IsFullSameColor()) return ActiveBlindChallenge(true);
    // Two pours that fill a tube end a rise each: only the first completes it.
    if (std::exchange(m_HasCompleted, true)) return;
    RevealAllBlind();
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_TUBE, EventParam());
    OnDone();
}

// First half of the completion: the board is told, then sparkle and sound start at once, and Cork
// follows 0.5 s later. isInProgressDone lasts until Cork has started its clip, m_IsCorking until
// that clip has ended.
void Bottle::OnDone() {
    isInProgressDone = true;
    m_IsCorking = true;
    if (prop) prop->Finish();
    if (IsIceFreezeBottle()) IsPlayingAnimtionIceFreeze = true;
    if (m_Host) m_Host->OnCompleting(*this);
    for (const float gap : kHapticGaps) {
        TweenControl::DelayCall(*this, gap, [] { PlayerData().Vibrate(HapticType::Failure); });
    }
    const bool isNewer = Game().isHaveAnimBottleDoneV2;
    const int top = LastColor();
    if (!isMultiFloor) Burst(vfxDone1(), ColourOf(isNewer ? Game().dictTopColor : Game().dictColor, top));
    PlayClip(Config().soundConfig->GetTubeComplete());
    ActiveFakeBottle(false);

    const Ref<Bottle> self = *this;
    TweenControl::DelayCall(*this, kCorkDelay, [self] {
        // The tube may have gone during the wait, so each delayed step tests `self` first.
        if (self) self->Cork();
    });
}

// Second half, where the two styles differ in timing. The older one bursts vfxDone2 and reports to
// the board as soon as the clip starts; the newer one reports 0.1 s after the clip ends and bursts
// on an event within it. The layers must still be in place here, since LastColor throws on an
// empty list.
void Bottle::Cork() {
    if (IsIceFreezeBottle()) {
        if (m_Host) m_Host->OnTrayOpened(*this, bottleData->OBIM[0].MCI);
        IsPlayingAnimtionIceFreeze = false;
    }
    AnimationTag();
    PlayerData().Vibrate(HapticType::MediumImpact);
    PlayClip(Config().soundConfig->GetTubeCork());
    ActiveFakeBottle(false);

    const bool isNewer = Game().isHaveAnimBottleDoneV2;
    if (m_Glass) {
        m_Glass->isCap = isNewer;
        m_Glass->capColor = ColourOf(Game().dictColor, LastColor());
    }
    const Ref<Bottle> self = *this;
    const auto corked = [self, isNewer] {
        if (!self) return;
        // Cleared before the fake tube is switched on, which must not happen while the cork still
        // counts as moving.
        self->m_IsCorking = false;
        if (self->m_Glass) self->m_Glass->isCorked = true;
        if (!isNewer) return self->ActiveFakeBottle(true, false, true);
        TweenControl::DelayCall(*self, kFollowUpsAfterCork, [self] {
            if (!self) return;
            self->CheckDoneBottle();
            self->ActiveFakeBottle(true, false, true);
        });
    };
    if (skeletonAnim) {
        skeletonAnim->SetAnimation(BottleDone(), false, corked);
    } else {
        // With no skeleton there is no clip to wait for, so the ending runs at once.
        corked();
    }
    if (!isNewer) Burst(vfxDone2(), ColourOf(Game().dictColor, LastColor()));
    // Lowered before CheckDoneBottle in either style, so the board hears of a tube that is no
    // longer in progress.
    isInProgressDone = false;
    if (!isNewer) CheckDoneBottle();
}

// EarnStar stands before the host test, so features hear of the tube even when it stands alone; in
// a daily challenge they are not asked.
void Bottle::CheckDoneBottle() {
    if (m_Host) m_Host->OnCompleted(*this);
    // A daily challenge gives no stars.
    if (Game().gameMode != GameMode::DailyChallenge && EarnStar() && m_Host) m_Host->OnStarEarned(*this);
    if (Game().isHaveAnimBottleDoneV2) Burst(vfxDoneIlde, ColourOf(Game().dictColor, LastColor()));
}

bool Bottle::EarnStar() {
    // Every feature hears of the tube, whichever gives for it.
    bool isEarned = false;
    // The call stands left of `||` because the other order would skip the remaining features after
    // the first that gives a star.
    for (Feature* feature : Features()) isEarned = feature->OnTubeCompleted() || isEarned;
    if (isEarned) hasEarnedStar = true;
    return isEarned;
}

// Ties the newer style's second burst to the clip itself, so it keeps step with the animation;
// Cork plays that burst for the older style.
void Bottle::HandleSkeletonEvent(const ClipEvent& event) {
    if (event.name != rig::kBubbleEvent || !Game().isHaveAnimBottleDoneV2) return;
    Burst(vfxDone2(), ColourOf(Game().dictBobbleColor, LastColor()));
}

}  // namespace Kavri
