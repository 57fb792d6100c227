/*
 * Presents the rewards of a chest over a dimmed screen and can also pay them into the wallet.
 * SetupRewardPanel stores the rewards and the close action, which the other methods then work
 * from, so it has to come first. ShowingRewardPanel plays the reveal and, once the rewards are in,
 * accepts a tap; OnClaimReward then shrinks everything away, switches the panel off and runs the
 * close action. GetReward stands apart from that path: showing does not pay, and paying does not
 * show.
 */
#include "home/streak_ladder/ClaimBonusRewardPanel.h"

#include <algorithm>

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

constexpr float kCellSize = 200;
constexpr float kDimAlpha = 0.9f;
constexpr float kPopSeconds = 0.5f;
constexpr float kTapAfter = 0.5f;
constexpr float kOpenChestSoundAfter = 1.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
/// More kinds than this make the row smaller.
constexpr size_t kFullSizeKinds = 3;
constexpr float kSmallRowScale = 0.8f;

/// The kinds that a ladder's chest can hold, one cell each.
constexpr BonusDataReward kCellTypes[] = {BonusDataReward::Gold,    BonusDataReward::UnlimitedLive,
                                          BonusDataReward::Undo,    BonusDataReward::Shuffle,
                                          BonusDataReward::AddTube, BonusDataReward::AddOrder};

/// What the wallet counts of a reward the panel pays; none for a kind it does not pay.
std::optional<ResourceType> Paid(BonusDataReward type) {
    // Only a kind that has a cell is converted, so the panel pays nothing that it has no means to
    // show.
    if (std::ranges::find(kCellTypes, type) == std::end(kCellTypes)) return std::nullopt;
    return ToResourceType(type);
}

void Play(const AudioInfo& clip) {
    // Without a sound controller the reveal simply runs silent.
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip);
}

}  // namespace

Layout BuildCityItemReward::Build() {
    return Group(kit::RewardCell(kit::IconOf(type), {}, kCellSize)
                     .Bind(valueReward)
                     .Configure<Image>([this](Image& image) { imgBG = image; }),
                 Group(kit::SparkleBurst()).Inactive().Bind(vfx1Time))
        .Size(kCellSize, kCellSize)
        .Named(base::EnumName(type));
}

void BuildCityItemReward::SetDataRewardBG(const Sprite& sprite) {
    if (imgBG && sprite) imgBG->sprite = sprite;
}

void BuildCityItemReward::ActiveVfx1Time() {
    if (!vfx1Time) return;
    // Switching the node off first is what makes the sparkle start over when it is already on.
    vfx1Time->SetActive(false);
    vfx1Time->SetActive(true);
}

Layout ClaimBonusRewardPanel::Build() {
    Layout cells = Row({.spacing = 30});
    for (const BonusDataReward type : kCellTypes) {
        // Each kind gets its cell once, hidden. A reveal switches on the ones it needs instead of
        // building new ones.
        cells.Children(Make<BuildCityItemReward>(type).Inactive().Configure<BuildCityItemReward>(
            [this](BuildCityItemReward& cell) { listRewardUI.emplace_back(cell); }));
    }
    // The tap that claims lies under the contents, over the dimming that keeps taps from the ladder.
    return Group(Fill(kit::kDim.WithAlpha(1)).BlocksPointer().Bind(darkBG),
                 kit::TapAnywhere().Named("Claim").Bind(tapToClaim),
                 Column({.spacing = 50}, kit::Ribbon("Rewards", kit::Hue::Blue, 760).Bind(imgTitle),
                        kit::Chest("1", 420).Bind(chestAnim), std::move(cells).Bind(rewardParent),
                        Group(kit::Prompt("Tap to continue").Bind(textTapToClaim)).Size(600, 110)))
        .Stretch();
}

void ClaimBonusRewardPanel::OnCreate() {
    SetEvent(tapToClaim, [this] { OnClaimReward(); });
}

// Only stores what is to be shown or paid; nothing appears and the wallet is untouched. A second
// call replaces the first one's rewards and close action.
void ClaimBonusRewardPanel::SetupRewardPanel(int milestone, std::vector<Reward> rewards, Action close,
                                             bool isChestShown) {
    streakMileStone = milestone;
    listDataReward = std::move(rewards);
    actionClose = std::move(close);
    showAimChest = isChestShown;
    // Three rewards keep full size, while four or more shrink the row to 0.8.
    rewardParent->SetScale(Vec3(listDataReward.size() > kFullSizeKinds ? kSmallRowScale : 1));
    // The cells don't change after Build, so the lookup by kind is filled on the first call and
    // kept.
    if (m_DictRewardUI.empty()) {
        for (const Ref<BuildCityItemReward>& cell : listRewardUI) m_DictRewardUI.emplace(cell->type, cell);
    }
}

void ClaimBonusRewardPanel::ShowingRewardPanel(const std::string& skinChest) {
    m_Showing.Kill();
    // A hide still counting down would otherwise switch the panel off in the middle of this reveal
    // and run the close action.
    m_Hiding.Kill();
    canClaim = false;
    SetActive(true);
    Play(Config().soundConfig->GetRewardGet());
    // The last hide left the title at scale 0 and the dimming at alpha 0, perhaps with tweens
    // still running; both are put back before anything shows.
    KillTweens(imgTitle);
    imgTitle->SetScale(Vec3(1));
    KillTweens(darkBG);
    darkBG->alpha = kDimAlpha;
    // Cells are reused from reveal to reveal, so the previous chest's kinds have to be cleared
    // first.
    for (const Ref<BuildCityItemReward>& cell : listRewardUI) {
        cell->haveData = false;
        cell->SetActive(false);
    }
    for (const Reward& reward : listDataReward) {
        const auto found = m_DictRewardUI.find(reward.typeReward);
        // A kind without a cell is passed over, just as GetReward doesn't pay it.
        if (found == m_DictRewardUI.end()) continue;
        BuildCityItemReward& cell = *found->second;
        if (const std::optional<ResourceType> type = ToResourceType(reward.typeReward))
            cell.dataReward = DataReward(*type, reward.rewardAmount);
        // Unlimited lives are given in minutes and the formatter takes seconds: 30 becomes 1800.
        cell.valueReward->SetText(reward.typeReward == BonusDataReward::UnlimitedLive
                                      ? ConvertTimeFromSecond(reward.rewardAmount * 60)
                                      : fmt::format("x{}", reward.rewardAmount));
        cell.haveData = true;
        cell.SetActive(true);
        // The cell is active but has no size until the sequence below pops it in.
        cell.GetNode().SetScale(0);
    }
    // The ladder never holds a background; a journey's row would show its picture here.
    SetActive(tapToClaim, false);
    SetActive(textTapToClaim, false);
    KillTweens(rewardParent);
    KillTweens(chestAnim);
    rewardParent->SetScale(Vec3(listDataReward.size() > kFullSizeKinds ? kSmallRowScale : 1));
    chestAnim->GetNode().SetScale(1);
    SetActive(chestAnim, showAimChest);
    // The interval starts together with the pops and lasts as long, 0.5 seconds, so a tap counts
    // from the moment the rewards are at full size.
    m_Showing = Sequence(this)
                    .Call([this] {
                        for (const Ref<BuildCityItemReward>& cell : listRewardUI) {
                            if (!cell->haveData) continue;
                            Tween(cell).ScaleTo(1, kPopSeconds).Ease(Ease::OutBack);
                            cell->ActiveVfx1Time();
                        }
                    })
                    .Interval(kTapAfter)
                    .Call([this] {
                        SetActive(tapToClaim, true);
                        canClaim = true;
                        SetActive(textTapToClaim, true);
                        textTapToClaim->SetScale(0);
                        Tween(textTapToClaim).ScaleTo(1, kPopSeconds).Ease(Ease::OutBack);
                    });
    if (showAimChest) {
        chestAnim->SetAnimation(skinChest, "opening", false, {}, {});
        Play(Config().soundConfig->unlockNewFeatureGP);
        // Placed 1.5 seconds into the sequence, after its other steps, to fall within the chest's
        // opening.
        m_Showing.CallAt(kOpenChestSoundAfter, [] { Play(Config().soundConfig->openChest); });
    }
}

void ClaimBonusRewardPanel::OnClaimReward() {
    if (!canClaim) return;
    // Cleared before the hide starts, so a second tap during the fade cannot start another hide or
    // run the close action twice.
    canClaim = false;
    PlayerData().Vibrate(HapticType::Selection);
    OnAnimHide([this] {
        // The panel goes off before the close action, so an action that shows the panel again
        // isn't undone by this line.
        SetActive(false);
        if (actionClose) actionClose();
    });
}

void ClaimBonusRewardPanel::OnAnimHide(Action callBack) {
    m_Hiding.Kill();
    for (const Ref<Node>& part : {imgTitle, rewardParent, Ref<Node>(chestAnim->GetNode())}) {
        // A pop that is still running would pull the scale back up against the shrink.
        KillTweens(part);
        Tween(part).ScaleTo(0, kShrinkSeconds).Ease(Ease::InBack);
    }
    SetActive(tapToClaim, false);
    SetActive(textTapToClaim, false);
    KillTweens(darkBG);
    Tween(darkBG).FadeTo(0, kFadeSeconds);
    // The fade takes 1 second and the shrinking 0.5, so `callBack` finds both finished. Holding
    // the timer in m_Hiding lets a new reveal cancel it.
    m_Hiding = After(this, kFadeSeconds, std::move(callBack));
}

// Pays the list that SetupRewardPanel stored. Nothing here remembers that it was paid, so each
// call adds the rewards again and the caller must see to it that a chest is paid once.
void ClaimBonusRewardPanel::GetReward() {
    PlayerSecret& player = PlayerData();
    for (const Reward& reward : listDataReward) {
        if (const std::optional<ResourceType> type = Paid(reward.typeReward))
            player.hybridData.AddResource(*type, ToWalletAmount(*type, reward.rewardAmount), true);
    }
}

}  // namespace Kavri
