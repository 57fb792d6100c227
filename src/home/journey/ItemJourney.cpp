/*
 * Runs one item of the journey track: its reward cells or background card, the stretch of track
 * above it and the player's marker. Init must come first, as it stores the level, the stretch's
 * length and the geometry that the later updates use; UpdateData then refreshes everything from
 * the player's record. Unlocking a background takes two steps, SetupBeforeAnimUnlockBG and then
 * OnAnimUnLockBG, while Pop plays the collecting of a plain reward.
 */
#include "home/journey/ItemJourney.h"

#include <algorithm>

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/GameConfig.h"
#include "engine/skeleton/ClipEnd.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyRecord.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/ProgressStreak.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

constexpr float kLockFadeSeconds = 1;
/// The level's disc above the item's foot.
constexpr float kNodeLift = 70;
// Also taken off the track's length in Init, half for the disc at each end.
constexpr float kNodeSize = 110;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void ItemJourney::OnCreate() {
    SetEvent(btnUse, [this] {
        PlayerSecret& player = PlayerData();
        // Items number backgrounds from 1 and the record from 0, so item 3 stores 2.
        // UpdateStateBtnUse makes the same shift the other way.
        player.idBgUsed = idBigReward - 1;
        if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->OnChangeBG(player.idBgUsed);
        EventController::RaiseEvent(EventList::SAVE_DATA);
        if (onUse) onUse();
    });
}

void ItemJourney::Init(const JourneyConfig& config, int level, int amount, int background) {
    // Kept as a pointer for the step time in UpdateProgress, so the configuration must outlive the
    // item.
    m_Config = &config;
    levelStreak = level;
    amoutStreak = amount;
    idBigReward = background;
    dataReward = config.GetRewardsByLevelStreak(level);
    SetActive(vfxBG, false);
    // A background above 0 makes this a background card; 0 or less makes it a plain reward.
    SetActive(bigReward, background > 0);
    SetActive(objReward, background <= 0);
    if (background > 0) iconBG->sprite = config.SpriteIconBG(background);
    // The track runs the item's whole height, from its level's disc at the foot up to the next item's.
    const float height = background > 0 ? kBackgroundHeight : kHeight;
    GetNode().SetSizeDelta({GetNode().SizeDelta().x, height});
    // Measured from the item's centre. At height 280 the disc sits at -140 + 70 = -70. The track
    // is 280 - 110 = 170 long and centred at -70 + 140 = 70, so it runs from -15, the top of this
    // disc, to 155, the bottom of the next one at 210.
    m_NodeY = -height / 2 + kNodeLift;
    m_Height = height;
    // It runs between the discs, so that it covers neither.
    itemProgress->GetNode().SetSizeDelta({itemProgress->GetNode().SizeDelta().x, height - kNodeSize});
    itemProgress->GetNode().SetAnchoredPosition({itemProgress->GetNode().AnchoredPosition().x, m_NodeY + height / 2});
    objNode->SetAnchoredPosition({objNode->AnchoredPosition().x, m_NodeY});
}

void ItemJourney::UpdateData(bool finished) {
    state = finished ? State::Finished : State::NotFinish;
    SetActive(objFinished, finished);
    SetActive(imgBGFinished, finished);
    SetActive(imgBG, !finished);
    txtStreak->SetText(std::to_string(levelStreak));
    // Without a reward entry for this level both texts keep what they had.
    if (dataReward) {
        txtNameBigReward->SetText(dataReward->Name);
        txtlevelBigReward->SetText(fmt::format("Level {0}-{1}", levelStreak, dataReward->LevelEnd));
    }
    UpdateChest();
    UpdateReward();
    // Not animated, so this also stops a marker still on its way and puts it at its final place.
    UpdateProgress(false);
    UpdateStateBtnUse();
}

void ItemJourney::UpdateChest() {
    SetActive(iconDone, PlayerPart<JourneyRecord>().isCollectedJourneyRewardStreak(levelStreak));
}

void ItemJourney::UpdateReward() {
    // Cleared first, so that cells lit for an earlier reward don't stay on. A background item then
    // leaves them all off.
    for (const Ref<Node>& cell : {objGold, objLives, objUndo, objShuffle, objAddTube, objCard}) SetActive(cell, false);
    if (!dataReward || idBigReward > 0) return;
    for (const Reward& reward : dataReward->Rewards.listReward) {
        const auto show = [](const Ref<Node>& cell, const Ref<Text>& text, const std::string& amount) {
            SetActive(cell, true);
            text->SetText(amount);
        };
        const std::string times = fmt::format("x{0}", reward.rewardAmount);
        switch (reward.typeReward) {
            case BonusDataReward::Gold: show(objGold, txtGold, times); break;
            case BonusDataReward::Undo: show(objUndo, txtUndo, times); break;
            case BonusDataReward::Shuffle: show(objShuffle, txtShuffle, times); break;
            case BonusDataReward::AddTube: show(objAddTube, txtAddTube, times); break;
            case BonusDataReward::Card: show(objCard, txtCard, times); break;
            // The journey's lives are seconds.
            case BonusDataReward::UnlimitedLive:
                show(objLives, txtLive, ConvertTimeFromSecond(reward.rewardAmount));
                break;
            default: break;
        }
    }
}

// The share filled is the number of levels past this one over the stretch's length. With
// levelStreak 10 and amoutStreak 5, level 10 gives 0, level 12 gives 2 / 5 = 0.4, and level 15 or
// more gives 1. A stretch of no length counts as full once its level is passed. `done` runs at
// once without animation, otherwise when the marker arrives.
void ItemJourney::UpdateProgress(bool animated, Action done) {
    const int level = PlayerData().level;
    float progress = 0;
    if (level > levelStreak) {
        progress =
            amoutStreak > 0 && level < levelStreak + amoutStreak
                ? std::clamp(static_cast<float>(level - levelStreak) / static_cast<float>(amoutStreak), 0.0f, 1.0f)
                : 1;
    }
    // The stretch leaves out its own level and takes in the next item's: 11 to 15 in the example
    // above. A player exactly on a reward level is therefore marked by the item below, at the top
    // of its stretch.
    const bool isHere = levelStreak < level && level <= levelStreak + amoutStreak;
    SetActive(currentObj, isHere);
    // The player's marker may stand on the next level's disc; it is drawn over it.
    if (isHere) GetNode().SetAsLastSibling();
    txtCurrent->SetText(fmt::format("Lv.{0}", level));
    if (animLock) animLock->SetAnimation("idle", true);
    SetActive(vfxBG, false);
    // A marker motion from an earlier call would otherwise go on moving it after it has been
    // placed.
    m_Marker.Kill();
    if (!animated) {
        itemProgress->EnableProgressJourney(level >= levelStreak + 1, false, progress, 0);
        PlaceMarker(progress);
        if (done) done();
        return;
    }
    // The fallback serves an item updated before Init has given it a configuration.
    const float seconds = m_Config ? m_Config->time1ProgressAnim : 0.6f;
    itemProgress->EnableProgressJourney(level > levelStreak + 1, true, progress, seconds);
    // Starts from the foot of the stretch each time, not from where the marker last stood, and
    // takes the same time as the bar's fill.
    m_Marker = Tween(this)
                   .Value(0, progress, seconds, Bound(this, [this](float share) { PlaceMarker(share); }))
                   .Ease(Ease::Linear);
    if (done) m_Marker.OnComplete(std::move(done));
}

void ItemJourney::PlaceMarker(float progress) {
    // From this level's disc up towards the next one's, a whole item's height above.
    if (currentObj) currentObj->SetAnchoredPosition({currentObj->AnchoredPosition().x, m_NodeY + progress * m_Height});
}

// Shows one of three things: the lock below the item's level, and from that level on either the
// used mark or the use button.
void ItemJourney::UpdateStateBtnUse() {
    const PlayerSecret& player = PlayerData();
    const bool isUsed = idBigReward == player.idBgUsed + 1;
    stateBtnUse = isUsed ? StateBtnUse::Used : StateBtnUse::NotInUse;
    SetActive(objUsed, isUsed && player.level >= levelStreak);
    SetActive(btnUse->GetNode(), player.level >= levelStreak && !isUsed);
    btnUse->SetInteractable(!isUsed);
    SetActive(objLock, player.level < levelStreak);
}

// Puts the locked look back for a player who has already reached the level, for whom
// UpdateStateBtnUse hides the lock. The alpha needs resetting too, because the unlock fades it to
// 0 and hiding the node doesn't restore it.
void ItemJourney::SetupBeforeAnimUnlockBG() {
    SetActive(objLock, true);
    objLock->alpha = 1;
    if (animLock) animLock->SetAnimation("idle", true);
    SetActive(btnUse->GetNode(), false);
    SetActive(objUsed, false);
    SetActive(vfxUnlock, false);
}

Routine ItemJourney::OnAnimUnLockBG() {
    SetActive(vfxUnlock, true);
    SetActive(objLock, true);
    soundController()->PlaySound(Config().soundConfig->GetJourneyUnlocked());
    // Not awaited, so the fade runs beside the clip.
    Tween(*objLock).FadeTo(0, kLockFadeSeconds);
    if (animLock) {
        animLock->SetAnimation("unlock", false);
        // The lock stays active until its clip ends. Without a skeleton there is no wait, and the
        // lock goes at once.
        co_await ClipEnd(animLock->thisSkeletonControl());
    }
    SetActive(objLock, false);
    // Last, so that the use button appears in the lock's place after the animation, not under it.
    UpdateStateBtnUse();
}

Routine ItemJourney::Pop() {
    // The whole card swells, so that it turns to its reached look at its largest and settles back as that.
    Node& card = *objReward;
    co_await Tween(card).ScaleTo(kPopScale, kPopSeconds);
    UpdateData(true);
    // Must follow UpdateData, whose progress update switches this effect off.
    ActiveVfxBG();
    co_await Tween(card).ScaleTo(1, kPopSeconds);
}

void ItemJourney::ActiveVfxBG() {
    // Switched off first, so that an effect already on is activated afresh.
    SetActive(vfxBG, false);
    SetActive(vfxBG, true);
}

void ItemJourney::OpenChest() {
    PlayerData().Vibrate(HapticType::Selection);
    // Reads the collected mark from JourneyRecord, so the reward must be recorded as collected
    // before this call for the tick to show.
    UpdateChest();
}

}  // namespace Kavri
