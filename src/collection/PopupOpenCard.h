#pragma once

#include <map>
#include <vector>

#include "collection/CollectionSaveData.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Animator;
class FlowLayout;
}  // namespace engine

namespace Kavri {

class CardRewardUI;
class SkeletonAnimOT;

/// The slots of a pack of one size, laid out by their row or grid, whose places it keeps so that cards moved by the
/// opening can be put back exactly.
class CardGroup : public _BaseBehaviour {
public:
    explicit CardGroup(int count) : m_Count(count) {}
    Layout Build();

    void CacheCardPositions();
    void RestorePositions();

    std::vector<Ref<CardRewardUI>> cardRewards;
    std::map<const CardRewardUI*, Vec3> cachedLocalPositions;

private:
    int m_Count;
};

/// The sounds of the collection's screens.
struct CardCollectionAudioPlayer {
    static const CardCollectionAudioClips* GetAudioClips();
    static void Play(const engine::AudioClip& clip);
    static void PlayOpenCard();
    static void PlayAppearCard();
    static void PlayClickButton();
};

/// Opens the packs that a grant of cards was drawn in, one at a time: the pack waits for a tap, tears, its cards come
/// out and fly to their places, then turn over one after another; duplicates give way to their gold. Next brings the
/// next pack; after the last the popup closes, the duplicates' gold flies to the counter and the caller goes on. The
/// cards are owned and the gold paid before it shows.
class PopupOpenCard : public BasePopup {
public:
    static constexpr float CardFlipDuration = 0.5f;
    static constexpr float CardDelayStep = 0.06f;
    static constexpr float CardMoveDuration = 0.35f;
    static constexpr float CardFlyOutDelayStep = 0.2f;
    static constexpr float PackCardMoveDuration = 0.2f;
    static constexpr float PackMoveDuration = 0.35f;
    static constexpr float DuplicateFaceDownDuration = 0.28f;
    static constexpr float DuplicateGoAppearDuration = 0.22f;
    static constexpr float NextButtonAppearDuration = 0.25f;
    static constexpr float NextButtonAppearStartScale = 0.85f;
    /// How long before the tear ends the cards begin to come out.
    static constexpr float CardsOutBeforeTearEnds = 0.2f;

    Layout Build();

    /// Prepares an opening; the next Show lays its first pack out. `onClaimDone` runs once, as the popup closes.
    void Init(const std::vector<OpenCardSessionData>& dataList, Action onClaimDone);
    void Show() override;
    void Hide() override;
    void HandleEventTapToOpen();
    void OnClickNext();
    static int GetTotalDuplicateGold(const std::vector<OpenCardSessionData>& dataList);
    void CompleteRevealAnimation();

    bool IsWaitingTap() const { return isWaitingTap; }
    bool IsPlayingAnimation() const { return isPlayingAnimation; }
    const OpenCardSessionData& Data() const { return data; }
    const std::vector<Ref<CardRewardUI>>& CardRewards() const { return cardRewards; }

    std::vector<Ref<CardGroup>> cardGroups;
    Ref<Button> btnTapToOpen;
    Ref<Node> tapToOpen;
    Ref<Button> btnNext;
    Ref<Node> startPos;
    Ref<Node> endPos;
    Ref<Node> cardStartPos;
    Ref<Node> cardEndPos;
    Ref<Node> bgPack;
    std::vector<Ref<Node>> duplicateGolds;
    std::vector<Ref<Text>> duplicateGoldLabels;
    Ref<SkeletonAnimOT> packAnim;
    Ref<engine::Animator> packAnimator;
    Ref<Node> progressTaskTop;
    Ref<Node> title;
    Ref<Node> pack;
    /// Seconds that stand in for the tear when the pack has none.
    float TapRevealDelay = 0.5f;

private:
    struct CardMoveState {
        Ref<CardRewardUI> Card;
        Ref<Node> OriginalParent;
        int OriginalSiblingIndex = 0;
        Vec3 TargetWorldPosition{0};
        Vec3 TargetLocalRotation{0};
        Vec3 TargetLocalScale{1};
    };

    void OnCreate() override;
    void OnDestroy() override;

    void StopEverything();
    void UnfreezeLayouts();
    void RestoreGroups();
    void ShowCurrentSession();
    void SetupCardRewardUI();
    int VisibleCount() const;
    void StartRevealAnimation();
    void PlayOpenPackMoveAnimation(int count, float tearTime, Action onComplete);
    std::vector<CardMoveState> PrepareCardsAsPackChildren(int count);
    void PlayPackCardsOutAnimation(int count, Action onComplete);
    /// The cards slide together to the pack's mouth.
    Motion CreateCardsMoveToCardEndTween(const std::vector<CardMoveState>& states);
    Motion CreatePackMoveToEndTween(const Ref<Node>& packRoot);
    /// The cards fly one after another to their slots, each growing to its size there.
    Motion CreateCardsFlyOutTween(const std::vector<CardMoveState>& states);
    void RestoreCardsToOriginalParents(const std::vector<CardMoveState>& states);
    void TriggerPackDisappear();
    void CollectDuplicateCards(int count);
    void PlayCardFlipAnimations(int count);
    void PlayDuplicateAnimation();
    void PlayGlowForRevealedNewCards();
    void AppendDuplicateGoldsAppearAnimation(Motion& timeline, int duplicates);
    void CacheGoldScales();
    void ResetDuplicateGolds();
    void EndReveal();
    void SetNextButton(bool isActive, bool isInteractable);
    void PlayClaimCoinFx();
    void PlayAnimAppear();
    void PlayIdlePackAnimation();
    float PlayOpenPackAnimation();
    float PlayPackAnimationFromStart(const std::string& name, bool loop, float speed);
    void ResetPackToStartPosition();
    Ref<Node> PackRoot() const;

    std::vector<OpenCardSessionData> sessionDataList;
    int currentSessionIndex = 0;
    OpenCardSessionData data;
    std::vector<Ref<CardRewardUI>> cardRewards;
    std::vector<Ref<CardRewardUI>> duplicateCards;
    std::vector<Ref<engine::FlowLayout>> disabledLayoutGroups;
    std::vector<Vec3> duplicateGoldStartLocalScales;
    Action onClaimDone;
    int pendingCoinFxAmount = 0;
    bool hasPlayedCoinFx = false;
    bool isWaitingTap = false;
    bool isPlayingAnimation = false;
    bool shouldShowCurrentSessionOnShow = false;
    bool isNextButtonBound = false;
    Motion nextButtonTween;
    bool hasCachedNextButtonLocalScale = false;
    Vec3 nextButtonStartLocalScale{1};
    Motion sequence;
    Motion appearTween;
    bool hasCachedPackAnimLocalState = false;
    Vec3 packAnimStartLocalPosition{0};
    Vec3 packAnimStartLocalRotation{0};
    Vec3 packAnimStartLocalScale{1};
    int revealedCount = 0;
};

}  // namespace Kavri
