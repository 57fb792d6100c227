/*
 * Shows one album: its cards, its progress, a large preview of a tapped card and the panel that
 * pays the reward for a full album. Init stores pointers to the album and its reward, and UpdateUI
 * fills everything from them and from the CollectionController. A tapped card finds the popup
 * through Screen and asks it for the preview. For a claim, the popup calls SetupRewardPanel and
 * then ShowingRewardPanel, which reads what the setup stored. The panel reveals the rewards, pays
 * them into the wallet, marks the album, plays its closing and only then calls back, and the popup
 * fills itself again.
 */
#include "collection/PopupAlbum.h"

#include "collection/CardLook.h"
#include "collection/CollectionController.h"
#include "collection/CollectionTracking.h"
#include "collection/PopupOpenCard.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Input.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/FlightTargets.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"
#include "ui/skeleton/SkeletonAnimOT.h"
#include "ui/toast/Toast.h"

namespace Kavri {

namespace {

constexpr float kPreviewFade = 0.25f;
constexpr float kPreviewGrow = 0.3f;
constexpr float kPreviewStartScale = 0.2f;
constexpr float kShakeSeconds = 0.35f;
constexpr float kTitleShrink = 0.5f;
constexpr float kFadeOut = 1;
constexpr float kDimAlpha = 0.9f;
/// The reward group shrinks a little to hold four rewards or more.
constexpr size_t kManyRewards = 4;
constexpr float kManyRewardsScale = 0.8f;
/// Bound to the chest, after its opening starts.
constexpr float kOpenChestSoundDelay = 1.5f;

Ref<CollectionController> Controller() {
    return Controllers::Get<CollectionController>();
}

void PlaySound(const engine::AudioClip& clip) {
    if (const Ref<SoundController> sound = _BaseBehaviour::soundController()) sound->PlaySound(clip);
}

}  // namespace

// ---- A card's cell

void CardUI::OnCreate() {
    OnTap(btnCard, this, [this] { OnClickCard(); });
}

void CardUI::OnDisable() {
    // A cell switched off in the middle of a shake would otherwise come back with its lock tilted.
    ResetShake();
}

void CardUI::OnDestroy() {
    ResetShake();
}

void CardUI::Init(const CardData& data) {
    cardData = data;
    // Both pictures are set below whatever the state; isLock only decides which of them is seen
    // and how a tap is answered.
    isLock = !data.isCollected;
    if (imgPicture) imgPicture->sprite = Sprite(data.cardSprite);
    if (lockImg) lockImg->sprite = Sprite(data.lockSprite);
    txtCardName->SetStyle(CardLook::NameStyle(data.matFontCardName, 36));
    txtCardName->SetText(data.cardName);
    SetActive(lockImg->GetNode(), isLock);
    SetActive(imgCard, !isLock);
    SetActive(tagNew, data.isNew);
    SetActive(frame, !data.isLegend);
    SetActive(frameLegend, data.isLegend);
    ResetShake();
}

void CardUI::OnClickCard() {
    CardCollectionAudioPlayer::PlayClickButton();
    if (isLock) return PlayLockShake();
    // Only the tag goes. Neither cardData nor the controller's marks change here, so the next
    // UpdateUI asks the controller again whether the card is new.
    SetActive(tagNew, false);
    if (const Ref<PopupAlbum> album = Screen<PopupAlbum>()) album->ShowPreviewCard(cardData);
}

void CardUI::PlayLockShake() {
    // A second tap during a shake starts again from upright instead of adding to the tilt.
    ResetShake();
    if (!lockImg) return;
    shakeTween = Tween(lockImg->GetNode())
                     .ShakeRotation({.strength = Vec3(0, 0, 15), .vibrato = 12, .randomness = 90, .fadeOut = true},
                                    kShakeSeconds)
                     .Ease(Ease::OutQuad);
}

void CardUI::ResetShake() {
    shakeTween.Kill();
    if (lockImg) lockImg->GetNode().SetRotation(Vec3(0));
}

// ---- The album's popup

void PopupAlbum::OnCreate() {
    BasePopup::OnCreate();
    // A large card goes at any press, and lets the press through to what lies under it.
    if (previewGroup) previewGroup->takesPointer = false;
    SetEvent(btnClaim, [this] {
        CardCollectionAudioPlayer::PlayClickButton();
        ShowClaimRewardUI();
    });
    OnTap(btnTooltip, this, [this] {
        CardCollectionAudioPlayer::PlayClickButton();
        // The tooltip is opened only for two rewards or more; with one reward, or none, the tap
        // just clicks.
        if (dataReward && dataReward->rewards.size() > 1) SetTooltipActive(true);
    });
}

void PopupAlbum::OnUpdate(float delta) {
    if (previewGroup && previewGroup->IsActiveSelf() && TheInput().WasPressedThisFrame()) HidePreview();
    reward.UpdateTooltip(delta);
}

void PopupAlbum::Init(const AlbumData& albumData, const DataRewardCollection* reward_) {
    // Both are kept as pointers, not copies, so the album and the reward must outlive the popup's
    // use of them. The reward may be null, and the claim, the tooltip and the marks then do
    // nothing.
    currentAlbumData = &albumData;
    dataReward = reward_;
    UpdateUI(albumData);
}

void PopupAlbum::UpdateUI(const AlbumData& albumData) {
    const Ref<CollectionController> controller = Controller();
    const CollectionConfig* tables = CollectionController::collectionConfig();
    if (!controller || !tables) return;
    txtTitle->SetText(albumData.albumName);
    const int owned = controller->GetAlbumProgress(albumData.id);
    const int size = albumData.CardCount();
    imgFill->SetCount(owned, size);
    // The bar runs from kEmptyFill to 1 rather than from 0. If kEmptyFill were 0.1, then 5 cards
    // of 10 would give 0.5 * 0.9 + 0.1 = 0.55. An album without cards takes the empty value, which
    // avoids dividing by zero.
    imgFill->SetValue(size > 0 ? static_cast<float>(owned) / static_cast<float>(size) * (1 - kEmptyFill) + kEmptyFill
                               : kEmptyFill);
    const bool isClaimed = controller->IsAlbumCollected(albumData.id);
    // The claim button needs every card and no earlier claim; the hint shows as long as a card is
    // missing.
    SetActive(btnClaim->GetNode(), owned == size && !isClaimed);
    SetActive(hint, owned < size);
    HandleUpdateRewardUI();
    for (size_t i = 0; i < listCards.size(); ++i) {
        const int index = static_cast<int>(i);
        // The popup has a fixed set of cells. Those past the album's size are hidden and not
        // filled, since the album has no card or sprite at their index.
        SetActive(listCards[i]->GetNode(), index < size);
        if (index >= size) continue;
        const std::string id = albumData.GetCardID(index);
        listCards[i]->Init({.cardSprite = albumData.cardSprites[i],
                            .lockSprite = tables->GetCardLockSprite(albumData.GetCardCollectionType(index)),
                            .matFontCardName = albumData.GetCardNameStyle(index),
                            .cardName = albumData.GetCardName(index),
                            .isCollected = controller->IsCardCollected(id),
                            .isNew = controller->IsCardNew(id),
                            .isLegend = albumData.GetCardCollectionType(index) == CardCollectionType::Legend});
    }
    SetActive(claimedGroup, isClaimed);
    SetActive(progressGroup, !isClaimed);
}

void PopupAlbum::ShowPreviewCard(const CardData& cardData) {
    // A preview asked for during another one starts afresh from transparent and small, without the
    // older tween pulling at the same nodes.
    previewTween.Kill();
    SetActive(previewGroup, true);
    imgPreview->sprite = Sprite(cardData.cardSprite);
    txtCardPreview->SetStyle(CardLook::NameStyle(cardData.matFontCardName, 72));
    txtCardPreview->SetText(cardData.cardName);
    previewGroup->alpha = 0;
    previewCard->SetScale(kPreviewStartScale);
    previewCard->SetRotation(Vec3(0));
    // The fade and the growth run together, so the preview is complete after 0.3 seconds, the
    // longer of the two.
    previewTween = Sequence(this)
                       .Join(Tween(previewGroup).FadeTo(1, kPreviewFade))
                       .Join(Tween(previewCard).ScaleTo(1, kPreviewGrow).Ease(Ease::OutBack));
}

void PopupAlbum::HidePreview() {
    previewTween.Kill();
    // A preview hidden while it grows stops at some scale between 0.2 and 1, so the card is put
    // back to its resting size and rotation.
    if (previewCard) {
        previewCard->SetScale(1);
        previewCard->SetRotation(Vec3(0));
    }
    SetActive(previewGroup, false);
}

void PopupAlbum::ShowClaimRewardUI() {
    if (!dataReward || !claimCollectionRewardPanel) return;
    // The setup comes first: the showing reads the list and the choice of chest made here. The
    // callback runs after the panel has closed, not at the moment of payment.
    claimCollectionRewardPanel->SetupRewardPanel(
        dataReward->rewards, [this] { OnAlbumRewardClaimed(); }, 0, dataReward->AlbumID);
    // The name of the chest's skin; it matters only when there is a chest, that is with more than
    // one reward.
    claimCollectionRewardPanel->ShowingRewardPanel("3");
}

void PopupAlbum::OnAlbumRewardClaimed() {
    // Already marked with the payment: this only refreshes.
    if (const Ref<CollectionController> controller = Controller(); controller && dataReward)
        controller->MarkAlbumRewardClaimed(dataReward->AlbumID);
    // Filling the album again removes the claim button and swaps the progress for the claimed
    // group.
    if (currentAlbumData) UpdateUI(*currentAlbumData);
}

void PopupAlbum::Hide() {
    BasePopup::Hide();
    // The preview is part of this popup, so it would still be up at the next opening if it were
    // not hidden as well.
    HidePreview();
    // Closed before it was ever filled, it has no album to clear.
    if (const Ref<CollectionController> controller = Controller(); controller && dataReward)
        controller->ClearDataMark(dataReward->AlbumID);
}

// ---- The reward panel

void ClaimCollectionRewardPanel::OnCreate() {
    OnTap(tapToClaim, this, [this] {
        CardCollectionAudioPlayer::PlayClickButton();
        OnClaimReward();
    });
    OnTap(tapToClaimByAds, this, [this] {
        CardCollectionAudioPlayer::PlayClickButton();
        OnClaimRewardByAds();
    });
}

RewardCellView* ClaimCollectionRewardPanel::CellOf(BonusDataReward type) {
    // Finds the cell for a kind of reward through the index that SetupRewardPanel built. Null
    // means that the kind has no cell, which the caller has to allow for. The pointer leads into
    // the vector and must not be kept past a change to it.
    const auto found = m_DictRewardUI.find(type);
    if (found == m_DictRewardUI.end()) return nullptr;
    std::vector<RewardCellView>& cells = GetCurrentRewardUIs();
    return found->second < cells.size() ? &cells[found->second] : nullptr;
}

void ClaimCollectionRewardPanel::SetupRewardPanel(std::vector<Reward> rewards, Action close, int milestone, int album) {
    listDataReward = std::move(rewards);
    actionClose = std::move(close);
    streakMileStone = milestone;
    albumId = album;
    // The panel is used again for each claim, so everything the last one left is cleared. Claiming
    // stays shut until PlayRewardRevealAnimation opens it.
    canClaim = isClosing = hasPlayedCoinFx = false;
    pendingCoinFxAmount = 0;
    // Two rewards or more come out of a chest; a single one is shown in singleGroup without it.
    showAimChest = listDataReward.size() > 1;
    // Three rewards keep scale 1, four or more take 0.8.
    rewardParentTargetScale = Vec3(listDataReward.size() >= kManyRewards ? kManyRewardsScale : 1.0f);
    if (rewardParent) rewardParent->SetScale(rewardParentTargetScale);
    m_DictRewardUI.clear();
    std::vector<RewardCellView>& cells = GetCurrentRewardUIs();
    // emplace keeps the first entry, so if two cells share a kind, the earlier one is used.
    for (size_t i = 0; i < cells.size(); ++i) m_DictRewardUI.emplace(cells[i].type, i);
}

void ClaimCollectionRewardPanel::PrepareRewardParentForReveal() {
    if (!rewardParent) return;
    // A tween still running would overwrite the scale and position set below.
    KillTweens(rewardParent);
    rewardParent->SetScale(0);
    rewardParent->SetLocalPosition(rewardParentTargetLocalPosition - Vec3(0, RewardMoveOffsetY, 0));
}

void ClaimCollectionRewardPanel::PrepareSingleGroupForReveal() {
    if (!singleGroup) return;
    // The resting scale is read once only. On a later showing the group may stand at 0 or in
    // mid-tween, and reading it then would make that its target.
    if (!cachedSingleGroupScale) {
        singleGroupTargetScale = singleGroup->Scale();
        cachedSingleGroupScale = true;
    }
    KillTweens(singleGroup);
    singleGroup->SetScale(0);
}

void ClaimCollectionRewardPanel::HideRewardUIs(std::vector<RewardCellView>& cells) {
    // Clearing haveData matters as much as hiding: the reveal turns on each cell that has it, so a
    // reward from the last showing would come back.
    for (RewardCellView& cell : cells) {
        SetActive(cell.node, false);
        cell.haveData = false;
    }
}

void ClaimCollectionRewardPanel::ShowingRewardPanel(const std::string& skinChest) {
    SetActive(true);
    if (imgTitle) imgTitle->SetScale(1);
    // Read before PrepareRewardParentForReveal moves the node down. It relies on the node being at
    // rest, which is why OnAnimHide puts it back after closing.
    if (rewardParent) rewardParentTargetLocalPosition = rewardParent->LocalPosition();
    PrepareRewardParentForReveal();
    SetActive(tapToClaim->GetNode(), false);
    SetActive(tapToClaimByAds->GetNode(), false);
    SetActive(textTapToClaim, false);
    KillTweens(tapToClaim->GetNode());
    KillTweens(tapToClaimByAds->GetNode());
    SetActive(chestGroup, showAimChest);
    SetActive(singleGroup, !showAimChest);
    if (!showAimChest) PrepareSingleGroupForReveal();
    if (darkBG) darkBG->alpha = kDimAlpha;
    HideRewardUIs(listRewardUI);
    HideRewardUIs(listRewardUIForChest);
    for (const Reward& reward : listDataReward) {
        RewardCellView* cell = CellOf(reward.typeReward);
        // A kind without a cell, a background among them, is not shown: the panel does not pay it either.
        if (!cell) continue;
        // Unlimited lives are counted in minutes and shown as a time: 30 becomes 30 * 60 = 1800
        // seconds. Other kinds show a plain count, such as "x30".
        cell->valueReward->SetText(reward.typeReward == BonusDataReward::UnlimitedLive
                                       ? ConvertTimeFromSecond(reward.rewardAmount * 60)
                                       : fmt::format("x{0}", reward.rewardAmount));
        cell->haveData = true;
    }
    // Without a chest there is no opening to wait for, and the return also skips the chest's
    // sounds.
    if (!showAimChest) {
        RevealRewards();
        return;
    }
    if (chestAnim) {
        chestAnim->SetSkin(skinChest);
        // The rewards wait for the end of the opening. If there is no chest animation they are
        // revealed at once, as the claim buttons appear only through the reveal.
        chestAnim->SetAnimation("opening", false, [this] { RevealRewards(); });
        After(chestAnim->GetNode(), kOpenChestSoundDelay, [] { PlaySound(Config().soundConfig->openChest); });
    } else {
        RevealRewards();
    }
    PlaySound(Config().soundConfig->unlockNewFeatureGP);
}

void ClaimCollectionRewardPanel::RevealRewards() {
    After(tapToClaimByAds->GetNode(), 0, [this] { PlayRewardRevealAnimation(); });
}

void ClaimCollectionRewardPanel::PlayRewardRevealAnimation() {
    for (RewardCellView& cell : GetCurrentRewardUIs()) {
        if (!cell.haveData) continue;
        SetActive(cell.node, true);
        if (cell.vfx) cell.vfx->Play();
    }
    // With a chest the whole group of rewards rises into place; a single reward only grows where
    // it stands.
    if (showAimChest && rewardParent) {
        PlayRewardParentRevealAnimation();
    } else if (singleGroup) {
        singleGroup->SetScale(0);
        Tween(singleGroup).ScaleTo(singleGroupTargetScale, RewardScaleDuration).Ease(Ease::OutBack);
    }
    // Claims open once the rewards have grown. The ad button comes first, and the plain claim
    // follows ClaimButtonDelay later, so it appears RewardScaleDuration + ClaimButtonDelay after
    // the reveal began.
    After(tapToClaimByAds->GetNode(), RewardScaleDuration, [this] {
        canClaim = true;
        Node& ad = tapToClaimByAds->GetNode();
        ad.SetScale(0);
        ad.SetActive(true);
        Tween(ad).ScaleTo(1, RewardScaleDuration).Ease(Ease::OutBack);
        After(tapToClaim->GetNode(), ClaimButtonDelay, [this] { ShowClaimButton(); });
    });
}

void ClaimCollectionRewardPanel::PlayRewardParentRevealAnimation() {
    // The rewards rise out of the open chest to their place.
    PrepareRewardParentForReveal();
    Tween(rewardParent).ScaleTo(rewardParentTargetScale, RewardScaleDuration).Ease(Ease::Flash);
    Tween(rewardParent).MoveLocalTo(rewardParentTargetLocalPosition, RewardScaleDuration).Ease(Ease::Flash);
}

void ClaimCollectionRewardPanel::ShowClaimButton() {
    // This call is delayed, and the player may have claimed by ad in the meantime. Without the
    // test the button would pop up on a panel that is closing or gone.
    if (isClosing || !GetNode().IsActiveInTree()) return;
    SetActive(textTapToClaim, true);
    Node& button = tapToClaim->GetNode();
    button.SetScale(0);
    button.SetActive(true);
    Tween(button).ScaleTo(1, RewardScaleDuration).Ease(Ease::OutBack);
}

void ClaimCollectionRewardPanel::OnClaimReward() {
    if (canClaim) ClaimRewardInternal(false);
}

void ClaimCollectionRewardPanel::OnClaimRewardByAds() {
    if (!canClaim) return;
    const Ref<ServicesController> services = Services();
    // With no ad ready the player gets a toast and canClaim stays true, so either button can still
    // be used.
    if (!services || !services->IsRewardLoaded()) {
        Pool::Get<ToastGroup>()->Notify()->ShowAdsNotReady();
        return;
    }
    // Shut while the ad is up, so that a tap on the other button cannot pay the same rewards as
    // well.
    canClaim = false;
    // The first callback reports the ad and pays double; the second pays nothing and only opens
    // the claim again.
    services->ShowRewardAds(
        Bound(this,
              [this] {
                  Services()->PushEvent(TrackingEvent::SRApostition(std::string(TrackingPositionCollection)));
                  ClaimRewardInternal(true);
              }),
        Bound(this, [this] { canClaim = true; }), true);
}

void ClaimCollectionRewardPanel::ClaimRewardInternal(bool isRewardAds) {
    // The panel stays visible for its closing, and a further tap in that time must not pay again.
    canClaim = false;
    // An ad doubles every reward: 50 gold becomes 100. The source text goes into the gold event.
    GrantReward(isRewardAds ? 2 : 1, isRewardAds ? "SRA" : "Free");
    // Marked with the payment and saved with it, so that quitting now cannot pay the album twice.
    if (const Ref<CollectionController> controller = Controller(); controller && albumId >= 0)
        controller->MarkAlbumRewardClaimed(albumId);
    // A negative albumId stands for no album: the rewards are paid, but nothing is marked and no
    // completion is reported.
    if (albumId >= 0) Services()->PushEvent(TrackingEvent::CollectionAlbumComplete(albumId, isRewardAds));
    PlayerData().Vibrate(HapticType::Selection);
    // The panel is switched off and the popup refreshed only when the closing has played out, so
    // the claimed state does not show through too early.
    OnAnimHide([this] {
        SetActive(false);
        if (actionClose) actionClose();
    });
}

void ClaimCollectionRewardPanel::GrantReward(int multiplier, const std::string& source) {
    HybridData& wallet = PlayerData().hybridData;
    for (const Reward& reward : listDataReward) {
        const int amount = multiplier * reward.rewardAmount;
        using enum BonusDataReward;
        switch (reward.typeReward) {
            case Gold:
                wallet.AddResource(ResourceType::Gold, amount, true);
                Services()->PushEvent(TrackingEvent::GoldIn(std::string(TrackingPositionCollection), amount, source));
                // Summed over the list, so that several gold rewards make a single flight of
                // coins.
                pendingCoinFxAmount += amount;
                break;
            // The amount is in minutes and the wallet is given seconds: 30 minutes doubled by an
            // ad is 2 * 30 * 60 = 3600. This must agree with the time that ShowingRewardPanel
            // writes on the cell.
            case UnlimitedLive: wallet.AddResource(ResourceType::UnlimitedLive, amount * 60, true); break;
            case Undo: wallet.AddResource(ResourceType::Undo, amount, true); break;
            case Shuffle: wallet.AddResource(ResourceType::Shuffle, amount, true); break;
            case AddTube: wallet.AddResource(ResourceType::AddTube, amount, true); break;
            case AddOrder: wallet.AddResource(ResourceType::AddOrder, amount, true); break;
            // These kinds pay nothing here. They are listed instead of covered by a default, so
            // that a compiler which checks switches can point out a kind added later.
            case BG:
            case Key:
            case Card:
            case Shovel: break;
        }
    }
}

void ClaimCollectionRewardPanel::OnAnimHide(Action callBack) {
    // Set before anything else, as a ShowClaimButton still waiting on its delay looks at it.
    isClosing = true;
    // Comes before the hiding tweens, because the flight may start from the gold cell's position,
    // which should still be its resting one.
    PlayClaimCoinFx();
    KillTweens(tapToClaim->GetNode());
    KillTweens(tapToClaimByAds->GetNode());
    // The chest shuts and hops away as the rewards sink.
    if (chestAnim) chestAnim->SetAnimation("closing", false);
    if (imgTitle) Tween(imgTitle).ScaleTo(0, kTitleShrink).Ease(Ease::InBack);
    PlayRewardParentHideAnimation();
    if (!showAimChest) PlaySingleGroupHideAnimation();
    SetActive(tapToClaim->GetNode(), false);
    SetActive(tapToClaimByAds->GetNode(), false);
    SetActive(textTapToClaim, false);
    if (darkBG) Tween(darkBG).FadeTo(0, kFadeOut);
    After(this, kFadeOut, [this, callBack = std::move(callBack)] {
        // The tweens have left the rewards below their place. The next ShowingRewardPanel takes
        // the position it finds as the target, so without this the rewards would settle
        // RewardMoveOffsetY lower after each claim.
        if (rewardParent) rewardParent->SetLocalPosition(rewardParentTargetLocalPosition);
        if (!showAimChest && singleGroup) singleGroup->SetScale(singleGroupTargetScale);
        if (callBack) callBack();
    });
}

void ClaimCollectionRewardPanel::PlayRewardParentHideAnimation() {
    if (!rewardParent) return;
    // The rewards sink back below their place as they shrink.
    KillTweens(rewardParent);
    Tween(rewardParent).ScaleTo(0, RewardScaleDuration).Ease(Ease::InBack);
    Tween(rewardParent)
        .MoveLocalTo(rewardParentTargetLocalPosition - Vec3(0, RewardMoveOffsetY, 0), RewardScaleDuration)
        .Ease(Ease::InCubic);
}

void ClaimCollectionRewardPanel::PlaySingleGroupHideAnimation() {
    if (singleGroup) Tween(singleGroup).ScaleTo(0, RewardScaleDuration).Ease(Ease::InBack);
}

Vec2 ClaimCollectionRewardPanel::GetCoinFxSpawnPosition() const {
    // Looks for the gold cell in the list that is on show, since the other list's cells are
    // hidden. Failing that, the coins start from the rewards' parent, and last from the panel
    // itself.
    const auto& cells = showAimChest ? listRewardUIForChest : listRewardUI;
    for (const RewardCellView& cell : cells) {
        if (cell.type == BonusDataReward::Gold && cell.node) return Vec2(cell.node->Position());
    }
    if (rewardParent) return Vec2(rewardParent->Position());
    return Vec2(GetNode().Position());
}

void ClaimCollectionRewardPanel::PlayClaimCoinFx() {
    const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>();
    // One flight for each setup, and none when the rewards held no gold. SetupRewardPanel resets
    // both the mark and the sum.
    if (hasPlayedCoinFx || pendingCoinFxAmount <= 0 || !coins) return;
    hasPlayedCoinFx = true;
    // The gold is in the wallet already: the flight only shows it.
    const FlightTarget gold = FlightTargets::Find(ResourceType::Gold);
    // The coins start from progressTaskTop only if it is there and a gold target was found;
    // otherwise they start from the reward itself.
    const Vec2 from = progressTaskTop && gold ? Vec2(progressTaskTop->Position()) : GetCoinFxSpawnPosition();
    coins->RunFXAddCoin(pendingCoinFxAmount, from, {}, gold.counter, gold.icon);
}

}  // namespace Kavri
