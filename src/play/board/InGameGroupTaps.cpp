// What a tap on a tube means, the pour that it starts, and undo; and what the level does when a tube tells it what has
// happened, in the order that the tube's own steps leave.
#include "board/combo/ComboManager.h"
#include "board/liquid/WaterSteam.h"
#include "board/obstacle/BottleLayerHandler.h"
#include "board/rescue/PropFloatInsideBottle.h"
#include "board/tube/Bottle.h"
#include "board/tube/BottleShuffle.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/FeatureEvents.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/BoardRules.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeRecord.h"
#include "play/flow/LevelAnalytics.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

constexpr float kWandPopSeconds = 0.25f;
constexpr float kWandOpensAfter = 0.45f;
constexpr float kWandLingers = 0.65f;
constexpr float kWandStartScale = 0.4f;
/// Where the wand is drawn mirrored, so that it stays on the screen.
constexpr float kWandMirrorX = 300.0f / 192;
constexpr size_t kMovePathChunk = 100;

void Vibrate() {
    IDataExt::PlayerData().Vibrate(HapticType::MediumImpact);
}

}  // namespace

// The checks run in order of priority: a remove-element offer, then a locked tube, then a pending
// shuffle or wand, and only then lifting and pouring. Each of the first four ends the tap, so a
// tube picked for a helper is never lifted by the same tap.
void InGameGroup::OnClickBottle(Ref<Bottle> bottle) {
    if (!bottle || isIntroGame || isGameOver) return;
    if (TryRemoveElementOffer(bottle)) return;
    if (bottle->isLockBottle && !bottle->isMiniBottle) {
        bottleClickedUnlock = bottle;
        OpenAddTubeOffer();
        return;
    }
    if (isShuffle) return ApplyShuffle(bottle);
    if (helperKeyPhase == HelperKeyPhase::WaitForTarget) return ApplyKey(bottle);

    // Shaking does not end the tap. The frozen tube still goes through the checks below, which
    // decide whether it can be lifted or poured into.
    if (Game().isHaveShakeFrozen && bottle->IsFrozen()) bottle->ShakeFrozen();
    if (!m_ClickedBottle) {
        Vibrate();
        // With nothing lifted, a tube that cannot be clicked or is still filling stays down and
        // its prop, if it has one, reacts instead. Returning here also keeps the giant tutorial
        // from counting the tap as a step.
        if (bottle->IsCannotClick() || bottle->isWaterUp) {
            if (bottle->prop) bottle->prop->InteractWithProp();
            return;
        }
        LiftBottle(bottle);
    } else {
        // False means that the lifted tube was tapped again and put down, which must not advance
        // the tutorial.
        if (!TapWithBottleLifted(bottle)) return;
    }
    AdvanceGiantTutorialStep();
}

// Returns true when the tap has been used up by opening an offer. The tube is remembered in
// bottleClickedRemoveElement before the offer opens, since the offer call itself carries only
// whether it is for ice (true) or a cover (false).
bool InGameGroup::TryRemoveElementOffer(Ref<Bottle> bottle) {
    const int level = PlayerData().level;
    const GameConfig& config = Config();
    // A wand that was paid for must reach the tube it is pointed at.
    if (!Game().isHaveUnlockElementByRA || helperKeyPhase != HelperKeyPhase::None) return false;
    if (level == config.firstLevelFrozen || level == config.firstLevelCover) return false;
    if (bottle->IsFrozen()) {
        bottleClickedRemoveElement = bottle;
        OpenRemoveElementOffer(true);
        return true;
    }
    if (bottle->CoverColor() > 0) {
        bottleClickedRemoveElement = bottle;
        OpenRemoveElementOffer(false);
        return true;
    }
    return false;
}

void InGameGroup::ApplyShuffle(Ref<Bottle> bottle) {
    // A tube that fails any of these tests only causes a vibration. isShuffle stays set and
    // nothing is paid, so the player can go on to pick another tube.
    const bool qualifies = !bottle->IsCannotMoveUp() && bottle != m_ClickedBottle && !bottle->isDone &&
                           bottle->ColorCount() != 1 && !bottle->IsSameColor() && !bottle->IsCanNotShuffleSpecial();
    if (!qualifies) return Vibrate();

    HybridData& wallet = PlayerData().hybridData;
    // The count is reported before the payment below, so the event carries what the player owned
    // when using the helper.
    LevelAnalytics::UsedItem("shuffle", wallet.GetResourceCount(ResourceType::Shuffle), usageTypeHelper);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_HELP);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_USE_SHUFFLE);
    LevelAnalytics::UseProp();
    // An owned shuffle is spent before gold: a count of 3 becomes 2 and gold is untouched, while a
    // count of 0 stays 0 and priceGoldHelper is taken from the gold.
    if (wallet.GetResourceCount(ResourceType::Shuffle) < 1) {
        LevelAnalytics::GoldOut("shuffle", Config().priceGoldHelper);
        wallet.AddResource(ResourceType::Gold, -Config().priceGoldHelper);
    } else {
        wallet.AddResource(ResourceType::Shuffle, -1);
    }
    // No undo entry is made here. It is added in OnShuffled, when the tube reports its layers from
    // before the shuffle.
    bottle->Shuffle();
    isShuffle = false;
    SetLayerBackBottle(1);
    UpdateLayerGiantBottle(false);
    RefreshHelperButtons();
    ShowShuffleHint(false);
    SetActive(btnCancelShuffle, false);
    SetKeyAndLockBoxVisibility(true);
}

void InGameGroup::ApplyKey(Ref<Bottle> bottle) {
    // As with the shuffle, an unsuitable tube costs nothing and leaves the phase at WaitForTarget,
    // so the next tap can choose again.
    if (bottle == m_ClickedBottle || bottle->isDone || !bottle->CanUnlockWithKey()) return Vibrate();

    HybridData& wallet = PlayerData().hybridData;
    LevelAnalytics::UsedItem("magic_wand", wallet.GetResourceCount(ResourceType::Key), usageTypeHelper);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_HELP);
    LevelAnalytics::UseProp();
    if (wallet.GetResourceCount(ResourceType::Key) < 1) {
        LevelAnalytics::GoldOut("magic_wand", Config().priceGoldHelperKey);
        wallet.AddResource(ResourceType::Gold, -Config().priceGoldHelperKey);
    } else {
        wallet.AddResource(ResourceType::Key, -1);
    }

    // Leaving WaitForTarget at once keeps a further tap from coming back here and paying a second
    // time while the wand plays. The sequence below sets the phase to None once the tube has been
    // opened.
    helperKeyPhase = HelperKeyPhase::Animating;
    if (objKeyAnim) {
        Node& wand = *objKeyAnim;
        const Vec3 at = bottle->GetNode().Position();
        wand.SetPosition(at);
        // The sign goes into the x scale only. A tube at local x 2 lies beyond 1.5625, so the wand
        // starts at (-0.4, 0.4) and grows to (-1, 1); at x 1 it goes from (0.4, 0.4) to (1, 1).
        const float mirror = bottle->GetNode().LocalPosition().x > kWandMirrorX ? -1.0f : 1.0f;
        wand.SetScale(Vec3(kWandStartScale * mirror, kWandStartScale, 1));
        wand.SetActive(true);
        if (keyAnim) keyAnim->SetAnimation("animation", false);
        // A sequence left from an earlier use would scale the same node against the new one, and
        // its last call would hide the wand too early.
        keyScaleAnimTwn.Kill();
        const Vec3 full(mirror, 1, 1);
        // The wand grows for 0.25 s and waits 0.45 s, so the tube opens at 0.7 s. It lingers until
        // 1.35 s, shrinks for 0.25 s and is hidden at 1.6 s. The helper is free again from 0.7 s,
        // before the wand is gone.
        keyScaleAnimTwn = Sequence(wand)
                              .Append(Tween(wand).ScaleTo(full, kWandPopSeconds))
                              .Interval(kWandOpensAfter)
                              .Call([this, bottle] {
                                  // The tube is tested again because this runs later than the tap
                                  // and the tube may be gone by then. The phase is reset outside
                                  // the test, so a lost tube does not leave the helper stuck.
                                  if (bottle) {
                                      // One wand removes one obstacle: a tube that has both a
                                      // counted cover and ice loses the cover here and keeps the
                                      // ice.
                                      if (bottle->CoverColor() >= 0 && bottle->CountCover() > 0) {
                                          bottle->SetCountCover(0);
                                          bottle->RemoveCover(bottle->CoverColor());
                                      } else if (bottle->IsFrozen()) {
                                          bottle->SetCountFrozen(0);
                                          bottle->RemoveFrozen();
                                      }
                                  }
                                  helperKeyPhase = HelperKeyPhase::None;
                                  RefreshHelperButtons();
                              })
                              .Interval(kWandLingers)
                              .Append(Tween(wand).ScaleTo(Vec3(0), kWandPopSeconds))
                              .Call([this] { SetActive(objKeyAnim, false); });
    }
    // The layers must be restored before the list is cleared, as the list is what tells which
    // tubes were highlighted.
    for (const Ref<Bottle>& highlighted : highlights) {
        if (highlighted && highlighted->LayerHandler()) highlighted->LayerHandler()->RestoreLayer();
        if (highlighted && highlighted->ElementLayerHandler()) highlighted->ElementLayerHandler()->RestoreLayer();
    }
    highlights.clear();
    RefreshHelperButtons();
    ShowKeyHint(false);
    SetActive(btnCancelKey, false);
    soundController()->PlaySound(Config().soundConfig->GetHelperMagicwandActivate());
}

void InGameGroup::LiftBottle(Ref<Bottle> bottle) {
    const Kavri::Game& game = Game();
    PlayerSecret& player = PlayerData();
    const bool isDaily = game.gameMode == GameMode::DailyChallenge;
    // A lift starts the daily countdown if it is not running; further lifts leave a running one
    // alone.
    if (isDaily && !countDownTimeRoutine.IsRunning()) CreateCountDownTimeLeftRoutine();
    m_ClickedBottle = bottle;

    if (isDaily && game.verDailyChallenge == 2) {
        MarkAndHandTutorial(true);
        StartRoutine(ClearGuideTextLater(5));
    } else if (!isDaily && isInTutorial() && game.verGiantTube != 4 && countTutorial < 2) {
        // The lift is the first step of the lesson and the tap on a second tube the next, counted
        // in TapWithBottleLifted. With four or more tubes and no giant one, only the fourth in the
        // list then takes taps.
        ++countTutorial;
        MarkAndHandTutorial(false, false, bottle);
        if (!game.isOverrideLevelV9 && !IsHaveGiantBottle() && NumBottle() >= 4) BlockClickAllBottleIgnore(4);
    } else if (!isDaily && isInTutorial() && game.isOverrideLevelV9) {
        GuideText(-1);
    }
    if (game.verDailyChallenge > 3 && isInTutorial() && isDaily) {
        // The marks must be cleared before the finished flag is set below. The flag makes
        // isInTutorial() false, and MarkAndHandTutorial would then return without doing anything.
        // GuideText(-1) can follow the flag because it blanks the label before it asks.
        MarkAndHandTutorial(true);
        switch (game.specialGameplay) {
            case SpecialGameplay::Blind: player.Part<DailyChallengeRecord>().finishedBlindTutorial = true; break;
            case SpecialGameplay::Tap: player.Part<DailyChallengeRecord>().finishedTapTutorial = true; break;
            case SpecialGameplay::MultiGiant:
                player.Part<DailyChallengeRecord>().finishedMultiGiantTutorial = true;
                break;
            case SpecialGameplay::None: break;
        }
        GuideText(-1);
    }
    bottle->OnMoveUp();
}

// Returns false only when the lifted tube itself was tapped and put down. Every other outcome
// returns true, including those where nothing is poured.
bool InGameGroup::TapWithBottleLifted(Ref<Bottle> bottle) {
    const Kavri::Game& game = Game();
    const bool isDaily = game.gameMode == GameMode::DailyChallenge;
    if (countTutorial <= 1 && isInTutorial()) {
        ++countTutorial;
        MarkAndHandTutorial(true, false);
        // With a giant tube the lift takes no step, so two pours make the lesson: it is reported once, at its end.
        if (countTutorial == 2 && !isDaily && PlayerData().level <= 1) LevelAnalytics::CompleteTutorial();
        if (game.isOverrideLevelV9 || IsHaveGiantBottle()) {
            if (isDaily) {
                GuideText(-1);
            } else {
                if (game.verGiantTube != 4) {
                    GuideText(3);
                    SetGuideFontSize(53);
                }
                LockClickAllBottle(false);
            }
        } else {
            GuideText(-1);
        }
    }
    Vibrate();
    if (bottle == m_ClickedBottle) {
        BottleDown(false, true);
        return false;
    }
    // The tap is taken but the lifted tube stays up, so the player can still choose another
    // target.
    if (bottle->IsCannotClickIsNotEmpty()) return true;

    const Ref<Bottle> lifted = m_ClickedBottle;
    if (lifted->IsEmpty()) return true;
    // In the Tap mode the colour comes from the first layer of the lifted tube instead of the
    // last, and the target is tested against that colour.
    const int colour = game.specialGameplay == SpecialGameplay::Tap ? lifted->FirstColor() : lifted->LastColor();
    // A target that accepts the colour gets the pour. A giant tube that refuses it sends the
    // lifted tube down, since it is not lifted itself. Another refusing tube takes over as the
    // lifted one, unless it is filling or cannot be clicked, in which case nothing changes.
    if (bottle->IsCanAddColor(colour)) {
        Pour(lifted, bottle, colour);
    } else if (bottle->isGiantBottle) {
        BottleDown(false, true);
    } else if (!bottle->isWaterUp && !bottle->IsCannotClick()) {
        // BottleDown clears m_ClickedBottle, so it has to run before the new tube is stored. Its
        // first argument silences the sound of setting down, as another tube rises in the same
        // tap.
        BottleDown(true, true);
        m_ClickedBottle = bottle;
        bottle->OnMoveUp();
    }
    return true;
}

void InGameGroup::AdvanceGiantTutorialStep() {
    // TutorialGiantVer4Task waits for these values: 1 for a step taken while the giant tubes are
    // being filled, 2 for one taken after it has set isFullGiant.
    if (Game().verGiantTube == 4 && isTutorialGiantV4) tutorialStepGiantVer4 = isFullGiant ? 2 : 1;
}

// The layers change tubes at once in the data, and the drawing catches up through delayed calls.
// The next tap is therefore judged by the new contents even while the water is still in the air.
void InGameGroup::Pour(Ref<Bottle> from, Ref<Bottle> to, int colour) {
    if (to->isMoving) return;
    const GameConfig& config = Config();
    TweenControl::KillAllTweenTrans(from);
    // The old state has to be read before the flag is set on the next line, because it decides
    // below whether this pour joins a rise already under way.
    const bool wasRising = to->isWaterUp;
    to->isWaterUp = true;

    // The smaller side limits the pour: with 3 layers that can leave and room for 2, two are
    // poured and one stays behind.
    const int n = std::min(from->NumColorCanRemove(), to->NumColorCanAdd());
    if (n <= 0) return;
    const float toX = to->GetNode().Position().x;
    const bool isLeft = BoardRules::PoursLeftwards(from->GetNode().Position().x, toX);

    ++moveCount;
    from->RemoveColor(n, true, isLeft, to);
    // Until it is back in its place, the pourer is neither lifted again nor poured into.
    from->isMoving = true;
    // The stream belongs to the target but is remembered on the pourer, where the delayed call
    // below looks it up.
    const Ref<WaterSteam> stream = to->FreeStream();
    from->waterStreamBottleIn = stream;

    to->AddColor(colour, n, true);

    // A rise already running in the target decides how this pour's stream lines up with it.
    int riseTweens = 0;
    if (const Ref<Node> holder = to->waterUpHolder())
        riseTweens = static_cast<int>(TweenControl::GetTween(holder).size());
    // An earlier pour whose stream has not reached the target yet counts as a rise under way too: this pour's layers
    // join its column, or the first layers would be drawn nowhere until the second rise ends.
    const bool isEarlierInTheAir = wasRising && riseTweens == 0 && !to->isMultiFloor;
    bool active = riseTweens > 0 || isEarlierInTheAir;
    // For a tube with several floors the tween count is not used; only whether it was filling
    // before this pour matters.
    if (to->isMultiFloor) active = wasRising;

    const float now = static_cast<float>(Time::Game());
    const float pourTime = from->TimeToWaterPour(n);
    const float streamIn = config.timeAnimWaterStreamIn();
    if (active) m_deltaTimeMove = now + pourTime + streamIn;
    m_lastTimeMove = now;
    to->SetupWaterUp((riseTweens > 0 && active) || isEarlierInTheAir, n);

    // True when less than half of the new pour's lead time is left of the running rise. With
    // streamIn + pourTime at 0.8 s, 0.35 s left gives 0.35 < 0.45 and a delay, while 0.45 s left
    // gives 0.45 < 0.35 and none.
    const bool isDelay = riseTweens > 0 && active && curTimeLeftToWaterUp > 0 &&
                         curTimeLeftToWaterUp < streamIn + pourTime - curTimeLeftToWaterUp;
    // Both curTimeLeftToWaterUp and m_timeWaterUp still describe the earlier pour here, so they
    // may be overwritten only after this line, as happens further down. The result can be negative
    // when that rise is nearly over, hence the lower bound of zero.
    const float streamAfter = !active || isDelay ? pourTime : curTimeLeftToWaterUp - m_timeWaterUp;
    TweenControl::DelayCall(this, std::max(streamAfter, 0.0f), [to, colour, n, isLeft, isDelay, active] {
        if (to) to->ActiveWaterStream(colour, n, isLeft, isDelay, active, false, true);
    });
    // Read now rather than in the call, so that it is the number of layers of the pour being
    // joined. A pour that joins nothing passes 0.
    const int lastClr = active ? lastNumClr : 0;
    TweenControl::DelayCall(this, pourTime, [this, from, to, colour, n, isLeft, lastClr] {
        // The pour may have been cut short by the time this runs: either tube can be gone, or the
        // pourer may no longer have its stream.
        if (!from || !to || !from->waterStreamBottleIn) return;
        from->waterStreamBottleIn->ActiveAndStartPour(isLeft, colour, to->ColorCount(), n, to->m_MaxColor, lastClr,
                                                      to->isGiantBottle, to->isMultiFloor, to->GetNumWaterToFullTube(),
                                                      to->GetFirstFloorMaxCapacity());
        lastNumClr = n;
    });

    isHaveBottleMoving = true;
    m_timeWaterUp = BoardRules::WaterUpTime(n);
    curTimeLeftToWaterUp = pourTime + streamIn + m_timeWaterUp;
    AddDataUnDoStack(from, to, n);
    // Cleared directly rather than through BottleDown, which would send the pourer back to its
    // place at once.
    m_ClickedBottle = {};
}

void InGameGroup::BottleDown(bool isHaveOtherTubeUp, bool isActiveFakeBottle) {
    if (m_ClickedBottle) {
        m_ClickedBottle->MoveBottleBack(false, true, isActiveFakeBottle);
        if (!isHaveOtherTubeUp) soundController()->PlaySound(Config().soundConfig->GetTubeDown());
    }
    m_ClickedBottle = {};
}

void InGameGroup::SetLayerBackBottle(int layer) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->tubeback) bottle->tubeback->orderOffset = layer;
    }
}

void InGameGroup::UpdateLayerGiantBottle(bool isShuffle) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->isGiantBottle) bottle->UpdateLayerMask(isShuffle);
    }
}

// Each pour is kept twice: as an undo entry and as text for the move path, where a pour from tube
// 3 into tube 5 adds "3-5,".
void InGameGroup::AddDataUnDoStack(Ref<Bottle> bPuor, Ref<Bottle> bAdd, int numClrCanAdd) {
    m_UndoStack.push_back({.bottlePour = bPuor, .bottleAdd = bAdd, .numColor = numClrCanAdd});
    curDataMoveBottles += fmt::format("{}-{},", bPuor->id, bAdd->id);
    // A move can now be undone.
    RefreshHelperButtons();
}

void InGameGroup::AddShuffleUndoStack(Ref<Bottle> bottle,
                                      const std::vector<std::shared_ptr<ColorData>>& previousColors) {
    UndoData entry{.bottlePour = bottle, .bottleAdd = bottle, .numColor = 0, .isShuffle = true};
    // The layers are copied one by one, not shared, so later changes to the tube's own layers
    // cannot alter what undo restores.
    for (const auto& layer : previousColors) entry.previousColors.push_back(std::make_shared<ColorData>(*layer));
    m_UndoStack.push_back(std::move(entry));
    RefreshHelperButtons();
}

void InGameGroup::Undo() {
    if (m_UndoStack.empty()) return;
    // The entry is taken off the stack before the checks, so one whose tube is gone is dropped and
    // does not block the older entries.
    const UndoData entry = std::move(m_UndoStack.back());
    m_UndoStack.pop_back();
    const Ref<Bottle> from = entry.bottlePour;
    const Ref<Bottle> to = entry.bottleAdd;
    if (!from || !to) return;

    // A shuffle added neither to moveCount nor to the move path, so undoing it leaves both alone.
    if (entry.isShuffle) {
        from->RestoreColors(entry.previousColors);
        from->isDone = false;
        RefreshHelperButtons();
        return;
    }
    const int n = entry.numColor;
    if (to->IsEmpty()) return;
    // The entry holds only how many layers were moved. The colour is read from the target, and
    // this must happen before the layers are removed from it.
    const int colour = to->LastColor();
    // A spawning tube that is not empty first hands its last layer back to the spawn store. The
    // colour has to be read before the layer is popped.
    if (from->IsSpawn() && !from->IsEmpty()) {
        from->AddColorSpawn(from->LastColor());
        from->m_ListColor.pop_back();
        from->ResetWaterColor(false, true);
    }
    from->AddColor(colour, n, true);
    to->RemoveColor(n, false, true, from);
    from->isMoving = true;
    from->SetupWaterUp(false, n);
    from->ActiveWaterStream(colour, n, true, false, false, true, false);
    to->ResetWaterColor(false, true);

    from->isDone = false;
    to->isDone = false;
    // Takes back what Pour counted and AddDataUnDoStack wrote, so the count and the path leave out
    // the undone pour.
    --moveCount;
    curDataMoveBottles = BoardRules::RemoveLastElement(curDataMoveBottles);
    soundController()->PlaySound(Config().soundConfig->GetHelperRedo(n));
}

void InGameGroup::ClearPoolUndo() {
    m_UndoStack.clear();
    RefreshHelperButtons();
}

void InGameGroup::PushDataMove() {
    if (curDataMoveBottles.empty()) return;
    // pathIndex numbers the chunks and is not reset here, so a later push continues the numbering
    // of the earlier one.
    for (const std::string& chunk : BoardRules::SplitDataByComma(curDataMoveBottles, kMovePathChunk)) {
        LevelAnalytics::DataMoveBottle(chunk, pathIndex);
        ++pathIndex;
    }
    curDataMoveBottles.clear();
}

bool InGameGroup::CanAddTube() const {
    return isCanAddTube();
}

bool InGameGroup::IsIceStaged() const {
    return isHaveAnimBreakIce;
}

const Curve& InGameGroup::RiseCurve() const {
    return waterUpCurve;
}

float InGameGroup::RiseArrival() const {
    return deltaTimeMove();
}

Ref<LockBox> InGameGroup::LockBoxOf(int keyNumber) const {
    return GetLockBoxByKLT(keyNumber);
}

void InGameGroup::OnRiseEnded(Bottle&) {
    isHaveBottleMoving = false;
    RefreshHelperButtons();
    // The board is judged only once no tube is still filling.
    if (isHaveBottleWarterUp()) return;
    CheckLose();
    if (Game().gameMode == GameMode::Normal) CheckWinGiantBottle();
}

void InGameGroup::OnCompleting(Bottle&) {
    CheckAndRemoveCarpet();
}

void InGameGroup::OnTrayOpened(Bottle&, int tray) {
    RemoveIceFreeze(tray);
    // Checked after the ice is removed, so the board is judged as the opened tray leaves it.
    CheckLose();
}

void InGameGroup::OnCompleted(Bottle& tube) {
    if (comboManager) comboManager->OnOrderCleared(tube.GetNode().Position());
    CheckBottleCompleted();
    // The daily win is checked when a tube is completed, while the giant-tube win of the normal
    // mode is checked in OnRiseEnded.
    if (Game().gameMode == GameMode::DailyChallenge) CheckWinDailyChallenge();
}

void InGameGroup::OnStarEarned(Bottle& tube) {
    FlyStarToCounter(tube.GetNode().Position());
}

void InGameGroup::OnKeyTurned(int keyNumber) {
    RemoveLockBox(keyNumber);
}

void InGameGroup::OnKeysLanded(Bottle&) {
    CheckLose();
}

void InGameGroup::OnShuffled(Bottle& tube, const std::vector<std::shared_ptr<ColorData>>& before) {
    // A reveal alone changes the copy too, since it holds the same layers, and is not undone.
    if (!shuffle::ListsAreEqual(tube.m_ListColor, before)) AddShuffleUndoStack(tube, before);
    // Runs whether or not an undo entry was added, since a reveal alone also reaches this point.
    CheckLose();
}

}  // namespace Kavri
