#pragma once

#include <map>
#include <vector>

#include "collection/CollectionConfig.h"
#include "collection/PopupCollection.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Particles;
}

namespace Kavri {

class PopupAlbum;
class SkeletonAnimOT;

/// What a card's cell shows, made afresh at every refresh of its album.
struct CardData {
    std::string cardSprite;
    std::string lockSprite;
    CardNameStyle matFontCardName = CardNameStyle::Plain;
    std::string cardName;
    bool isCollected = false;
    bool isNew = false;
    /// A Legend wears the gold frame.
    bool isLegend = false;
};

/// One card of an album: its picture once collected, else the back of its rarity, which shakes when tapped.
class CardUI : public _BaseBehaviour {
public:
    Layout Build();

    void Init(const CardData& cardData);
    void OnClickCard();
    void PlayLockShake();
    void ResetShake();

    Ref<Image> lockImg;
    Ref<Node> imgCard;
    Ref<Node> frame;
    Ref<Node> frameLegend;
    Ref<Image> imgPicture;
    Ref<Node> tagNew;
    Ref<Button> btnCard;
    Ref<Text> txtCardName;

    CardData cardData;
    bool isLock = true;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Motion shakeTween;
};

/// One cell of the reward reveal: a reward kind's icon and amount.
struct RewardCellView {
    BonusDataReward type = BonusDataReward::Gold;
    Ref<Node> node;
    Ref<Text> valueReward;
    Ref<Image> background;
    Ref<engine::Particles> vfx;
    bool haveData = false;
};

/// Pays a completed album's reward: one reward pops up, several come out of a chest; the claim doubled by an ad
/// comes first, the plain one a moment later. The claim is marked with the payment, in the same save.
class ClaimCollectionRewardPanel : public _BaseBehaviour {
public:
    static constexpr float ClaimButtonDelay = 1.5f;
    static constexpr float RewardScaleDuration = 0.5f;
    static constexpr float RewardMoveOffsetY = 160;
    static constexpr std::string_view TrackingPositionCollection = "collection_reward";

    Layout Build();

    void SetupRewardPanel(std::vector<Reward> rewards, Action close, int streakMileStone, int albumId);
    void ShowingRewardPanel(const std::string& skinChest);
    std::vector<RewardCellView>& GetCurrentRewardUIs() { return showAimChest ? listRewardUIForChest : listRewardUI; }
    void OnClaimReward();
    void OnClaimRewardByAds();
    void ShowClaimButton();
    void GrantReward(int multiplier, const std::string& source);

    bool CanClaim() const { return canClaim; }

    Ref<Node> darkBG;
    std::vector<RewardCellView> listRewardUI;
    std::vector<RewardCellView> listRewardUIForChest;
    Ref<SkeletonAnimOT> chestAnim;
    Ref<Button> tapToClaim;
    Ref<Button> tapToClaimByAds;
    Ref<Node> progressTaskTop;
    Ref<Node> textTapToClaim;
    Ref<Node> rewardParent;
    Ref<Node> imgTitle;
    Ref<Node> singleGroup;
    Ref<Node> chestGroup;

private:
    void OnCreate() override;
    void PrepareRewardParentForReveal();
    void PrepareSingleGroupForReveal();
    static void HideRewardUIs(std::vector<RewardCellView>& cells);
    void RevealRewards();
    void PlayRewardRevealAnimation();
    void PlayRewardParentRevealAnimation();
    void PlayRewardParentHideAnimation();
    void PlaySingleGroupHideAnimation();
    void ClaimRewardInternal(bool isRewardAds);
    void OnAnimHide(Action callBack);
    void PlayClaimCoinFx();
    Vec2 GetCoinFxSpawnPosition() const;
    RewardCellView* CellOf(BonusDataReward type);

    std::vector<Reward> listDataReward;
    Action actionClose;
    int streakMileStone = 0;
    int albumId = -1;
    bool canClaim = false;
    bool showAimChest = false;
    bool isClosing = false;
    Vec3 rewardParentTargetScale{1};
    Vec3 rewardParentTargetLocalPosition{0};
    Vec3 singleGroupTargetScale{1};
    bool cachedSingleGroupScale = false;
    int pendingCoinFxAmount = 0;
    bool hasPlayedCoinFx = false;
    std::map<BonusDataReward, size_t> m_DictRewardUI;
};

/// An album's cards, its progress and its reward; a collected card opens large, a missing one shakes its lock. A
/// complete album offers its reward here. Closing it forgets the album's "new" marks.
class PopupAlbum : public BasePopup {
public:
    static constexpr int kCardCells = 9;
    /// The fill of an empty album.
    static constexpr float kEmptyFill = 0.08f;

    Layout Build();

    void Init(const AlbumData& albumData, const DataRewardCollection* dataReward);
    void UpdateUI(const AlbumData& albumData);
    void ShowPreviewCard(const CardData& cardData);
    void HidePreview();
    void ShowClaimRewardUI();
    void OnAlbumRewardClaimed();
    void HandleUpdateRewardUI() { reward.HandleUpdateRewardUI(dataReward); }
    void SetTooltipActive(bool isActive) { reward.SetTooltipActive(isActive); }
    void Hide() override;

    Ref<Text> txtTitle;
    Ref<Text> txtProgress;
    std::vector<Ref<CardUI>> listCards;
    Ref<Button> btnClaim;
    /// Shows in the claim button's place while the album is not complete.
    Ref<Node> hint;
    Ref<Node> claimedGroup;
    Ref<Node> previewGroup;
    Ref<Image> imgPreview;
    Ref<Node> previewCard;
    Ref<Text> txtCardPreview;
    Ref<kit::Gauge> imgFill;
    Ref<Node> progressGroup;
    Ref<ClaimCollectionRewardPanel> claimCollectionRewardPanel;
    Ref<Button> btnTooltip;
    AlbumRewardBadge reward;

    const DataRewardCollection* dataReward = nullptr;
    const AlbumData* currentAlbumData = nullptr;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;

    Motion previewTween;
};

}  // namespace Kavri
