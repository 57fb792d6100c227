/*
 * Fills the Collection tab and its album cells with the player's progress, and runs the reward
 * badge that cells share with the album popup. PopupCollection::UpdateUI reads the controller and
 * the config tables, picks the open or the locked screen, and passes each album's table entry to
 * Album::Init. Init works out the lock, progress, claimed and new states, then has the badge draw
 * the reward. Cells keep pointers into the config tables, which must outlive them. Tapping an open
 * album shows PopupAlbum and hands it the same data.
 */
#include "collection/PopupCollection.h"

#include "collection/CardLook.h"
#include "collection/CollectionController.h"
#include "collection/PopupAlbum.h"
#include "collection/PopupOpenCard.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "engine/ui/Input.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"

namespace Kavri {

namespace {

// May come back null, so Album::Init and PopupCollection::UpdateUI test it and leave the view as
// it was.
Ref<CollectionController> Controller() {
    return Controllers::Get<CollectionController>();
}

}  // namespace

// ---- The reward badge

void AlbumRewardBadge::HandleUpdateRewardUI(const DataRewardCollection* dataReward) {
    // The badge is refreshed in place, so icons from an earlier reward are cleared first. An album
    // without a reward ends here with no icon showing.
    for (const Ref<Node>& icon : lstRewardIcons) _BaseBehaviour::SetActive(icon, false);
    // Requiring more than kChestIcon entries, at least five, keeps the fixed chest index used
    // below within the list.
    if (!dataReward || dataReward->rewards.empty() || lstRewardIcons.size() <= kChestIcon) return;
    const std::vector<Reward>& rewards = dataReward->rewards;
    std::string lines;
    // Each reward gives one line of amount and kind name; the break goes before all but the first,
    // so no blank line is left at the end.
    for (const Reward& reward : rewards) {
        if (!lines.empty()) lines += "\n";
        lines += kit::AmountText(reward.typeReward, reward.rewardAmount) + " " +
                 std::string(base::EnumName(reward.typeReward));
    }
    if (txtToolTip) txtToolTip->SetText(lines);
    // A single figure cannot stand for several rewards, so the amount is blanked, the chest is
    // shown and the details are left to the tooltip.
    if (rewards.size() > 1) {
        if (txtRewardAmount) txtRewardAmount->SetText({});
        _BaseBehaviour::SetActive(lstRewardIcons[kChestIcon], true);
        return;
    }
    const Reward& reward = rewards.front();
    using enum BonusDataReward;
    // These three kinds find their icon by enum value minus one. With icons ordered gold, undo,
    // shuffle, add tube, chest, that needs their values to be 2, 3 and 4; reordering the enum or
    // the icons breaks the match.
    const bool isHelper = reward.typeReward == Undo || reward.typeReward == Shuffle || reward.typeReward == AddTube;
    if (txtRewardAmount) {
        // Gold shows a bare number and other kinds a multiplier: 500 gold reads "500", while 2
        // undos read "x2".
        txtRewardAmount->SetText(reward.typeReward == Gold ? std::to_string(reward.rewardAmount)
                                                           : fmt::format("x{0}", reward.rewardAmount));
    }
    _BaseBehaviour::SetActive(lstRewardIcons[isHelper ? static_cast<size_t>(reward.typeReward) - 1 : 0], true);
}

// Opening restarts the full countdown, so a tooltip opened again does not inherit what was left of
// the last one.
void AlbumRewardBadge::SetTooltipActive(bool isActive) {
    _BaseBehaviour::SetActive(toolTip, isActive);
    tooltipAutoCloseTimer = isActive ? TooltipAutoCloseDuration : 0;
}

// Needs a call each frame from the owner, with the frame time in seconds. A closed tooltip returns
// at once, so the timer runs down only while it is visible.
void AlbumRewardBadge::UpdateTooltip(float delta) {
    if (!toolTip || !toolTip->IsActiveSelf()) return;
    tooltipAutoCloseTimer -= delta;
    if (TheInput().WasPressedThisFrame() || tooltipAutoCloseTimer <= 0) SetTooltipActive(false);
}

// ---- An album's cell

void Album::OnCreate() {
    // The effect is optional; SetLockUI tests it again before switching it.
    if (btnAlbum) btnClickEffect = btnAlbum->GetNode().Get<ButtonClickEffect>();
    OnTap(btnAlbum, this, [this] { OnClickAlbum(); });
    OnTap(btnTooltip, this, [this] {
        CardCollectionAudioPlayer::PlayClickButton();
        // A single reward is already told by its icon and amount, so the button opens the list
        // only when there are two or more.
        if (dataReward && dataReward->rewards.size() > 1) SetTooltipActive(!reward.toolTip->IsActiveSelf());
    });
}

void Album::OnUpdate(float delta) {
    reward.UpdateTooltip(delta);
}

// Stores the address of albumData rather than a copy, because a later tap passes it on to the
// popup. The caller must therefore hand over an entry that stays in place, as UpdateUI does.
void Album::Init(const AlbumData& albumData) {
    const Ref<CollectionController> controller = Controller();
    if (!controller) return;
    data = &albumData;
    if (imgIcons) imgIcons->sprite = Sprite(albumData.albumSprite);
    txtAlbumName->SetText(albumData.albumName);
    // Must be set before SetLockUI, which reads its unlock level, and before HandleUpdateRewardUI,
    // which draws it.
    dataReward = CollectionController::collectionConfig()->GetDataRewardByAlbum(albumData.id);
    // Reaching the level is enough: with an unlock level of 10, a player at 9 is locked out and
    // one at 10 is not.
    isLocked = PlayerData().level < controller->GetAlbumUnlockLevel(albumData.id);
    SetLockUI(isLocked);
    const int owned = controller->GetAlbumProgress(albumData.id);
    const int size = albumData.CardCount();
    // An album without cards would divide by zero, so it counts as empty. Owning 3 of 9 cards
    // fills a third.
    slider->SetValue(size > 0 ? static_cast<float>(owned) / static_cast<float>(size) : 0);
    txtProgress->SetText(fmt::format("{0}/{1}", owned, size));
    SetActive(slider->GetNode(), owned > 0 && !isLocked);
    const bool isClaimed = controller->IsAlbumCollected(albumData.id);
    bool isNew = false;
    for (int i = 0; i < size && !isNew; ++i) isNew = controller->IsCardNew(albumData.GetCardID(i));
    // The mark calls for a visit: either all cards are owned and the reward is still unclaimed, or
    // at least one card is new.
    SetActive(noti, (owned == size && !isClaimed) || isNew);
    // Together with the lock group this gives three exclusive states at the same spot: locked,
    // claimed, or in progress.
    SetActive(completedGroup, isClaimed && !isLocked);
    SetActive(progressGroup, !isClaimed && !isLocked);
    HandleUpdateRewardUI();
}

void Album::SetLockUI(bool locked) {
    txtAlbumName->SetStyle(locked ? lockMaterial : defaultMaterial);
    SetActive(lockGroup, locked);
    SetActive(txtLockDescription->GetNode(), locked);
    // A locked album still takes its tap, for the sound, but does not sink under it.
    btnAlbum->SetInteractable(true);
    if (btnClickEffect) btnClickEffect->SetEnabled(!locked);
    kit::SetGreyed(GetNode(), locked);
    // The album's own unlock level comes from its reward entry; without one, the text falls back
    // to the level of the whole collection.
    const int level = dataReward ? dataReward->LevelUnlock : CollectionController::collectionConfig()->levelUnlock;
    txtLockDescription->SetText(fmt::format("Unlock level {0}", level));
}

// The sound and the vibration come before the lock test, so a locked album still answers the tap
// but opens nothing.
void Album::OnClickAlbum() {
    CardCollectionAudioPlayer::PlayClickButton();
    PlayerData().Vibrate(HapticType::Selection);
    if (isLocked || !data) return;
    const Ref<PopupAlbum> popup = Screen<PopupAlbum>();
    if (!popup) return;
    popup->Show();
    popup->Init(*data, dataReward);
}

// ---- The tab

void PopupCollection::OnCreate() {
    Pool::Set(this);
    OnTap(btnTutorial, this, [] {
        CardCollectionAudioPlayer::PlayClickButton();
        if (const Ref<PopupCollectionTutorial> help = Screen<PopupCollectionTutorial>()) help->Show();
        PlayerData().Vibrate(HapticType::Selection);
    });
}

void PopupCollection::OnEnable() {
    UpdateUI();
}

// OnEnable does not fire for a tab that is already active, so the explicit refresh keeps its
// numbers current in that case too.
void PopupCollection::Show() {
    SetActive(true);
    UpdateUI();
}

// Skips the work while the tab is hidden anywhere up the tree; OnEnable and Show bring it up to
// date later.
void PopupCollection::UpdateUI() {
    const Ref<CollectionController> controller = Controller();
    const CollectionConfig* tables = CollectionController::collectionConfig();
    if (!GetNode().IsActiveInTree() || !controller || !tables) return;
    txtPhotoAlbumProgress->SetText(
        fmt::format("{0}/{1}", controller->GetTotalAlbumCompletedCount(), tables->TotalPhotoAlbum()));
    // Cards of albums or places that are gone count nowhere.
    txtPhotoProgress->SetText(fmt::format("{0}/{1}", controller->GetTotalCardCollectedCount(), tables->TotalPhoto()));
    const bool isUnlocked = controller->IsUnlocked();
    SetActive(screenCollection, isUnlocked);
    SetActive(screenLock, !isUnlocked);
    if (!isUnlocked) txtScreenLock->SetText(fmt::format("Unlock at level {0}", tables->levelUnlock));
    // Cells and table entries are paired by index, and stopping at the shorter list avoids reading
    // past either one.
    for (size_t i = 0; i < lstAlbum.size() && i < tables->albumDatas.size(); ++i)
        lstAlbum[i]->Init(tables->albumDatas[i]);
}

}  // namespace Kavri
