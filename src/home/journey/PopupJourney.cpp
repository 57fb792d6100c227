/*
 * Runs the reward track and pays out what the player has reached. Opening rebuilds the track's
 * geometry from the config, binds a small pool of items to the rows near the view and, a moment
 * later, scrolls to the player. If rewards are due, control passes from AnimUp to OnDoneAnimUp and
 * OpenReward, which marks and pays gold, draws cards and hands the remainder to Reveal; GrantRest
 * collects those as the reveal closes. poolToDataIndex runs parallel to lstItemStreak and records
 * which item shows which row, so the two must grow together.
 */
#include "home/journey/PopupJourney.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/ui/ScrollView.h"
#include "home/journey/ItemJourney.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyRecord.h"
#include "home/journey/JourneyRewards.h"
#include "home/journey/PopupJourney_Album.h"
#include "home/main/ScreenMain.h"
#include "play/screens/Tutorial.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kFirstScrollDelay = 0.02f;
// Seconds between the reached item's pop and the start of collecting.
constexpr float kAfterPop = 0.3f;
constexpr float kButtonSeconds = 0.15f;
// Added to the fill's own length to bound AnimUp's wait, so that a fill that never reports its end
// cannot stall the collection.
constexpr float kFillGrace = 0.5f;
/// At or below this level the track opens at its start rather than at the player.
constexpr int kOpensAtStart = 14;
/// How far beyond the view items are kept bound, so that a quick scroll shows no gap.
constexpr float kMargin = 500;
/// How far an end must be out of sight for its button to show.
constexpr float kQuickScrollReach = 500;

// With no service present the event is dropped, so callers need no check of their own.
void Report(const TrackingEvent::AnalyticEvent& event) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

// Counts card entries anywhere in the row and leaves out amounts of zero or less: gold 100, card 2
// and card 1 give 3.
int CardsOf(const RewardByStreak& row) {
    int cards = 0;
    for (const Reward& reward : row.Rewards.listReward) {
        if (reward.typeReward == BonusDataReward::Card && reward.rewardAmount > 0) cards += reward.rewardAmount;
    }
    return cards;
}

/// Pops a quick-scroll button in, or shrinks it away; nothing while it already is, or is on its way.
void ShowButton(const Ref<Button>& button, bool isShown, bool& wasShown, Motion& motion) {
    // SwitchQuickScrollButtons calls this at each scroll, so without the comparison the motion
    // would start over every time.
    if (!button || isShown == wasShown) return;
    wasShown = isShown;
    // Its holder moves, as the button's own scale answers presses.
    Node& node = *button->GetNode().Parent();
    // Both motions drive the same holder, so the earlier one ends before its opposite starts.
    motion.Kill();
    if (isShown) {
        // A finished shrink leaves the holder inactive, so it is woken before it pops in.
        node.SetActive(true);
        motion = kit::PopIn(node);
    } else {
        motion = Tween(node).ScaleTo(0, kButtonSeconds).Ease(Ease::InBack).OnComplete(Bound(&node, [&node] {
            node.SetActive(false);
        }));
    }
}

}  // namespace

void PopupJourney::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnTut, [this] {
        Tick();
        ShowHelp();
    });
    SetEvent(btnScrollToTop, [this] {
        Tick();
        ScrollToTop();
    });
    SetEvent(btnScrollToBot, [this] {
        Tick();
        ScrollToBot();
    });
    SetEvent(btnAlbum, [this] {
        Tick();
        // The album is filled anew at each opening, from the rows that the latest
        // RefreshDataAndItems read.
        album->Init(rewardsHasBg);
        album->SetActive(true);
    });
    // Agrees with m_IsTopShown and m_IsBotShown, which begin false. ShowButton acts on a change
    // alone and would otherwise leave the holders in sight.
    for (const Ref<Button>& button : {btnScrollToTop, btnScrollToBot}) button->GetNode().Parent()->SetActive(false);
}

PopupJourney& PopupJourney::AddCallBack(Action action) {
    hideDone = std::move(action);
    return *this;
}

void PopupJourney::Show() {
    // The track keeps the variant of its first opening, whatever the switches do later.
    if (!config) config = &JourneyConfig::Current();
    // Needs config set, as it reads the rows through it, and must precede the loop below, which
    // relies on fresh bindings.
    RefreshDataAndItems();
    m_Fade.Kill();
    BasePopup::Show();
    const int level = PlayerData().level;
    for (int pool = 0; pool < std::ssize(lstItemStreak); ++pool) {
        if (poolToDataIndex[pool] >= 0) lstItemStreak[pool]->UpdateData(level >= lstItemStreak[pool]->levelStreak);
    }
    const int cur = CurrentIndex();
    album->SetActive(false);
    const bool isDue = PlayerPart<JourneyRecord>().IsHaveJourneyRewardNotCollect();
    // The buttons stay off until OnDoneAnimUp turns them on again, so that the close button cannot
    // cut the arrival short.
    if (isDue) SetButtonsInteractable(false);
    // The index and the due flag are those read at opening. AnimUp starts beside the scroll and
    // does not wait for it to end, so the reached row is pinned to stay bound while the view
    // moves.
    After(this, kFirstScrollDelay, [this, cur, isDue] {
        ScrollToCurrentWinStreak(isDue);
        if (!isDue) return;
        PinAndLoadDataIndex(cur);
        StartRoutine(AnimUp(cur));
    });
}

void PopupJourney::Hide() {
    PlayerData().Vibrate(HapticType::Selection);
    m_Fade.Kill();
    // Faded out behind the reveal, it goes without coming back into sight first.
    isHaveAnimHide = GetNode().alpha > 0;
    BasePopup::Hide();
    isHaveAnimHide = true;
    // Emptied before it runs, so a second Hide finds nothing to call, and a callback that
    // registers another through AddCallBack does not lose it.
    Action done = std::move(hideDone);
    hideDone = {};
    if (done) done();
}

void PopupJourney::RefreshDataAndItems() {
    listLevelHasReward = config->ListLevelHasReward();
    listRewardByStreak = config->ListRewardByStreak();
    numTotalStreak = static_cast<int>(listRewardByStreak.size());
    rewardsHasBg = config->RewardsHasBg();

    const int count = static_cast<int>(listLevelHasReward.size());
    // Items are made as the view first needs them, up to the cap.
    m_PoolCap = std::min(count, POOL_SIZE);
    // Bindings and pins are indices into the previous row list, so they are all dropped before
    // anything is bound to the new one. The items themselves are kept for reuse.
    for (const Ref<ItemJourney>& item : lstItemStreak) item->SetActive(false);
    poolToDataIndex.assign(lstItemStreak.size(), -1);
    pinnedDataIndices.clear();

    // Stacks the rows upwards from the foot. Heights of 300, 600 and 300 with a gap of 16 put the
    // feet at 0, 316 and 932 and make the total 1232, the gap after the last row being taken off
    // again.
    itemCumulativeY.assign(count, 0);
    itemHeights.assign(count, 0);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        itemHeights[i] = config->idBgRewardByStreak(listLevelHasReward[i]) > 0 ? ItemJourney::kBackgroundHeight
                                                                               : ItemJourney::kHeight;
        itemCumulativeY[i] = sum;
        sum += itemHeights[i] + itemSpacing;
    }
    totalContentHeight = count > 0 ? sum - itemSpacing : 0;

    topBar->SetAnchoredPosition({0, totalContentHeight + itemSpacing});
    Vec2 size = itemHolder->SizeDelta();
    size.y = totalContentHeight + itemSpacing + topBar->Size().y;
    itemHolder->SetSizeDelta(size);

    // This runs at each opening, so the earlier handler is removed first; otherwise handlers would
    // pile up.
    scrollRect->onScrolled.Unsubscribe(this);
    scrollRect->onScrolled.Subscribe(this, [this] {
        UpdateVisibleItems();
        SwitchQuickScrollButtons();
    });
    // Follows the resizing above, as ContentY measures against the holder's height.
    UpdateVisibleItems();
    topBar->SetAsLastSibling();
}

// With a view of 1060 and content of 5000, offset 0 gives -3940 (top in view) and offset 3940
// gives 0 (foot in view).
float PopupJourney::ContentY() const {
    return scrollRect->Offset() + viewportRT->Size().y - itemHolder->Size().y;
}

void PopupJourney::LoadItem(int pool, int index) {
    const int last = static_cast<int>(listLevelHasReward.size()) - 1;
    const int level = listLevelHasReward[index];
    ItemJourney& item = *lstItemStreak[pool];
    poolToDataIndex[pool] = index;
    // The third argument is the number of levels to the next reward. For reward levels 10, 20 and
    // 35 it is 10, 15 and 0, the last row being measured against itself.
    item.Init(*config, level, listLevelHasReward[std::min(index + 1, last)] - level, config->idBgRewardByStreak(level));
    item.UpdateData(PlayerData().level >= level);
    item.GetNode().SetAnchoredPosition({0, itemCumulativeY[index]});
    item.SetActive(true);
}

// Finds the range of rows near the view, frees the items bound outside it, binds free items to
// rows that lack one, and hides what is left over. Rows already bound are not loaded again, so
// their running animations go undisturbed.
void PopupJourney::UpdateVisibleItems() {
    const int count = static_cast<int>(listLevelHasReward.size());
    if (count == 0) return;
    const float y = ContentY();
    const float h = viewportRT->Size().y;
    int first = -1;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        // With y at -2000 and a view of 1060, a row counts if its top is at 1500 or above and its
        // foot at 3560 or below.
        if (itemCumulativeY[i] + itemHeights[i] >= -kMargin - y && itemCumulativeY[i] <= h - y + kMargin) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return;
    // No more rows than the pool can hold: from row 4 with a cap of 20, the range ends at 23 at
    // the latest.
    const int end = std::min(last, first + m_PoolCap - 1);
    const auto isWanted = [&](int index) {
        return (index >= first && index <= end) || pinnedDataIndices.contains(index);
    };
    for (int& index : poolToDataIndex) {
        if (index >= 0 && !isWanted(index)) index = -1;
    }
    for (int i = first; i <= end; ++i) {
        // Looked up afresh for each row, as FreeItem may have lengthened the vector in the pass
        // before.
        if (std::ranges::find(poolToDataIndex, i) != poolToDataIndex.end()) continue;
        const int item = FreeItem();
        // Pinned rows outside the range can use up the pool, and the rows furthest up then go
        // without an item.
        if (item < 0) break;
        LoadItem(item, i);
    }
    for (int p = 0; p < std::ssize(lstItemStreak); ++p) {
        if (poolToDataIndex[p] < 0) lstItemStreak[p]->SetActive(false);
    }
}

// Prefers an unbound item to a new one. The pool may be larger than the cap if an earlier track
// was longer, and the items beyond the cap are then left alone.
int PopupJourney::FreeItem() {
    const int usable = std::min(static_cast<int>(lstItemStreak.size()), m_PoolCap);
    for (int p = 0; p < usable; ++p) {
        if (poolToDataIndex[p] < 0) return p;
    }
    if (std::ssize(lstItemStreak) >= m_PoolCap) return -1;
    Ref<ItemJourney> item;
    Make<ItemJourney>().Dock(anchor::kBottom).Inactive().Bind(item).Spawn(itemHolder);
    // Using one item's background can change another item's button, so all bound items are
    // refreshed.
    item->onUse = [this] { UpdateStateBtnUse(); };
    lstItemStreak.push_back(item);
    poolToDataIndex.push_back(-1);
    return static_cast<int>(lstItemStreak.size()) - 1;
}

// The top button shows once the view is more than 500 below the content's top, the bottom one once
// it is more than 500 above the foot. For a view of 1060 and content of 5000 that means y above
// -3440 and y below -500.
void PopupJourney::SwitchQuickScrollButtons() {
    const float y = ContentY();
    ShowButton(btnScrollToTop, y > viewportRT->Size().y - itemHolder->Size().y + kQuickScrollReach, m_IsTopShown,
               m_TopButtonMotion);
    ShowButton(btnScrollToBot, y < -kQuickScrollReach, m_IsBotShown, m_BotButtonMotion);
}

void PopupJourney::PinAndLoadDataIndex(int index) {
    if (index < 0 || index >= std::ssize(listLevelHasReward)) return;
    pinnedDataIndices.insert(index);
    if (std::ranges::find(poolToDataIndex, index) != poolToDataIndex.end()) return;
    int pool = FreeItem();
    if (pool < 0) {
        // The item farthest from it that is not pinned itself gives way.
        int farthest = -1;
        // FreeItem found nothing, so each item within the cap is bound here and its distance is a
        // real one. If all of them are pinned, pool stays -1 and nothing is loaded.
        for (int p = 0; p < std::min(static_cast<int>(poolToDataIndex.size()), m_PoolCap); ++p) {
            if (pinnedDataIndices.contains(poolToDataIndex[p])) continue;
            const int distance = std::abs(poolToDataIndex[p] - index);
            if (distance > farthest) {
                farthest = distance;
                pool = p;
            }
        }
    }
    if (pool >= 0) LoadItem(pool, index);
}

// Relies on the reward levels rising. With levels 10, 20 and 35, player level 26 gives 1 and level
// 5 gives -1.
int PopupJourney::CurrentIndex() const {
    const int level = PlayerData().level;
    int current = -1;
    for (int i = 0; i < std::ssize(listLevelHasReward); ++i) {
        if (listLevelHasReward[i] <= level) current = i;
    }
    return current;
}

Ref<ItemJourney> PopupJourney::ItemOf(int index) const {
    // Without this, -1 would match the first unbound item.
    if (index < 0) return {};
    const auto found = std::ranges::find(poolToDataIndex, index);
    return found == poolToDataIndex.end() ? Ref<ItemJourney>() : lstItemStreak[found - poolToDataIndex.begin()];
}

void PopupJourney::ScrollToDataIndex(int index, bool animated) {
    if (index < 0 || index >= std::ssize(listLevelHasReward)) return;
    const float h = viewportRT->Size().y;
    const float content = itemHolder->Size().y;
    float target = 0;
    if (content >= h) {
        // With a view of 1060, content of 5000 and a row of height 300 at 2000, the row's middle
        // is 2150 and the target 530 - 2150 = -1620, which becomes offset 2320. The clamp keeps
        // the ends from being scrolled past; its bounds are in order only because the content is
        // at least as tall as the view.
        target = std::clamp(h / 2 - (itemCumulativeY[index] + itemHeights[index] / 2), h - content, 0.0f);
    }
    // From the content's foot against the view's to how far the view has come down from the top.
    const float offset = std::max(target + content - h, 0.0f);
    RebuildLayout(GetNode());
    if (animated) {
        // Rows are bound on the way too, or the glide would pass over empty track.
        scrollRect->ScrollTo(offset, kScrollSeconds).OnUpdate(Bound(this, [this] { UpdateVisibleItems(); }));
    } else {
        scrollRect->SetOffset(offset);
    }
    UpdateVisibleItems();
}

void PopupJourney::ScrollToTop() {
    ScrollToDataIndex(static_cast<int>(listLevelHasReward.size()) - 1, true);
}

void PopupJourney::ScrollToBot() {
    ScrollToDataIndex(0, true);
}

void PopupJourney::ScrollToCurrentWinStreak(bool animated) {
    // Low levels are placed at once, even when an animated scroll is asked for.
    if (PlayerData().level <= kOpensAtStart) {
        scrollRect->SetNormalizedPosition(0);
        UpdateVisibleItems();
        SwitchQuickScrollButtons();
        return;
    }
    const int cur = CurrentIndex();
    // Jumps to the row before, so that an animated scroll glides over one row and not the whole
    // track.
    if (cur >= 1) ScrollToDataIndex(cur - 1, false);
    ScrollToDataIndex(cur, animated);
    // The track may have grown since the last opening, while the view stands where it stood.
    SwitchQuickScrollButtons();
}

void PopupJourney::RunScroll() {
    scrollRect->SetNormalizedPosition(valueS);
    UpdateVisibleItems();
}

// Unbound items are skipped; LoadItem sets them up when they are next given a row.
void PopupJourney::UpdateStateBtnUse() {
    for (int pool = 0; pool < std::ssize(lstItemStreak); ++pool) {
        if (poolToDataIndex[pool] >= 0) lstItemStreak[pool]->UpdateStateBtnUse();
    }
}

void PopupJourney::SetButtonsInteractable(bool isInteractable) {
    // The help button is not among these, so it still answers during the arrival.
    for (const Ref<Button>& button : {btnClose, btnScrollToTop, btnScrollToBot, btnAlbum}) {
        if (button) button->SetInteractable(isInteractable);
    }
}

// Plays the stretch of track filling up, then the reached row's own arrival, and goes on to
// collecting. It takes its time over many frames, so both rows are pinned first to keep scrolling
// from giving their items away.
Routine PopupJourney::AnimUp(int cur) {
    PinAndLoadDataIndex(cur);
    if (cur > 0) PinAndLoadDataIndex(cur - 1);
    const Ref<ItemJourney> reached = ItemOf(cur);
    Ref<ItemJourney> segment = cur > 0 ? ItemOf(cur - 1) : Ref<ItemJourney>();
    const bool isBackground = reached && reached->idBigReward > 0;
    if (reached) {
        if (isBackground) {
            reached->SetupBeforeAnimUnlockBG();
        } else {
            // Show has already drawn the row as reached; it is put back so that the arrival has
            // something to change.
            reached->UpdateData(false);
        }
    }
    // Between reward levels the stretch that fills is the reached item's own, up to the player.
    if (std::ranges::find(listLevelHasReward, PlayerData().level) == listLevelHasReward.end()) segment = reached;
    // For reward levels 10, 20 and 35, player level 20 fills the stretch of the row at 10, and
    // level 26 that of the row at 20. On the very first reward level there is no row before it,
    // and the fill is skipped.
    if (segment) {
        // Shared with the callback, which may still fire after the wait has timed out and this
        // routine has ended.
        const auto isFilled = std::make_shared<bool>(false);
        segment->UpdateProgress(true, [isFilled] { *isFilled = true; });
        // A fill cut short by the item's own refresh holds the flow no longer than its time.
        const double until = Time::Game() + config->time1ProgressAnim + kFillGrace;
        while (!*isFilled && Time::Game() < until) co_await NextFrame();
    }
    // With no row to animate, the popup hides at once, yet the due rewards are still collected.
    if (cur < 0 || cur >= std::ssize(listLevelHasReward) || !reached) {
        Hide();
        OnDoneAnimUp(cur);
        co_return;
    }
    if (isBackground) {
        co_await reached->OnAnimUnLockBG();
    } else {
        co_await reached->Pop();
        co_await Seconds(kAfterPop);
    }
    OnDoneAnimUp(cur);
}

// The fade starts ahead of OpenReward because that can call Hide, which kills it; started
// afterwards, it would run on a popup already hidden.
void PopupJourney::OnDoneAnimUp(int cur) {
    // The track fades as the reveal takes over.
    m_Fade = Tween(this).FadeTo(0, TWEEN_TIME);
    if (const Ref<ItemJourney> item = ItemOf(cur)) item->OpenChest();
    // This only lifts the hold. The items stay bound until UpdateVisibleItems next runs.
    pinnedDataIndices.clear();
    OpenReward();
    SetButtonsInteractable(true);
}

// Say gold 100, cards 3 and a row of another kind are due. Gold is marked and paid here, the cards
// are marked and drawn here, and gold and the third row go into the reveal; GrantRest marks and
// pays that third row as the reveal closes.
void PopupJourney::OpenReward() {
    JourneyRecord& record = PlayerPart<JourneyRecord>();
    // Rows due by the running variant that the popup's own has not are passed over.
    const std::vector<std::optional<RewardByStreak>> due =
        config->GetRewardsByListLevelStreak(record.GetRewardNotCollectList());
    std::vector<DataReward> shown;
    int cards = 0;
    for (const std::optional<RewardByStreak>& row : due) {
        if (!row || row->Rewards.listReward.empty()) continue;
        // The first entry decides the row's kind and is the one granted; entries after it count
        // for their cards alone.
        const Reward& first = row->Rewards.listReward.front();
        const std::optional<ResourceType> type = JourneyResourceOf(first.typeReward);
        // A row's cards are drawn as it is marked collected: now for gold and cards, as the reveal closes for the
        // rest, so that a kill during the reveal draws none of them twice.
        if (first.typeReward == BonusDataReward::Card || type == ResourceType::Gold) cards += CardsOf(*row);
        if (first.typeReward == BonusDataReward::Card) continue;
        if (!type) continue;
        if (*type == ResourceType::Gold) {
            // Gold is paid at once, so that the reveal's close loses none of it.
            record.AddLevelJourneyStreakCollected(row->StreakMilestone);
            Report(TrackingEvent::GoldIn("journey", first.rewardAmount, "Free"));
            PlayerData().hybridData.AddResource(ResourceType::Gold, first.rewardAmount, false);
            Report(TrackingEvent::Journey("Gold"));
        }
        // Earlier backgrounds leave the reveal but are still collected, as GrantRest walks the due
        // rows and not the shown ones.
        if (*type == ResourceType::BG) {
            // Only the last background won at once is offered.
            std::erase_if(shown, [](const DataReward& entry) { return entry.resourceType == ResourceType::BG; });
            shown.emplace_back(ResourceType::BG, first.rewardAmount, row->Name,
                               config->SpriteIconBG(first.rewardAmount));
        } else {
            shown.emplace_back(*type, first.rewardAmount);
        }
    }
    const std::vector<DataReward> merged = MergeByType(shown);
    if (cards > 0) {
        for (const std::optional<RewardByStreak>& row : due) {
            if (!row || row->Rewards.listReward.empty() ||
                row->Rewards.listReward.front().typeReward != BonusDataReward::Card)
                continue;
            record.AddLevelJourneyStreakCollected(row->StreakMilestone);
            Report(TrackingEvent::Journey("Card"));
        }
    }
    // Raised before any reveal opens, so that the gold and the marks made above do not wait for
    // the player to close it.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateButtonsState();
    if (cards > 0) {
        // The cards show first, then the rest of the rewards.
        Hide();
        // The reveal travels along as a follow-up and is left out when there is nothing to show.
        // It holds copies of both lists, as these locals are gone by the time it runs.
        EventParam param{.p0 = cards, .p1 = std::string("journey")};
        if (!merged.empty()) param.p2 = Action(Bound(this, [this, merged, due] { Reveal(merged, due); }));
        EventController::RaiseEvent(EventList::Collection::GET_CARD, std::move(param));
        return;
    }
    Reveal(merged, due);
}

void PopupJourney::Reveal(const std::vector<DataReward>& merged,
                          const std::vector<std::optional<RewardByStreak>>& due) {
    soundController()->PlaySound(Config().soundConfig->green_check);
    if (merged.empty()) {
        Hide();
        return;
    }
    // The gold itself was paid in OpenReward, so closing this popup merely hides the track.
    if (Game().isHaveSRAGoldJourney && merged.size() == 1 && merged.front().resourceType == ResourceType::Gold) {
        const int gold = merged.front().numberResource;
        const int multiplier = GoldMultiplier(gold);
        Screen<PopupRewardItem_SRAx2>()
            ->SetResource(merged, true, true, multiplier)
            .AddCallBack([this] { Hide(); })
            .AddX2CallBack([gold, multiplier] {
                // Pays just what the multiplier adds: 50 gold at 3 gives 100 more. The product is
                // worked out in 64 bits and capped, as it could overflow an int.
                const int64_t extra = static_cast<int64_t>(gold) * (multiplier - 1);
                const int paid = static_cast<int>(std::min<int64_t>(extra, std::numeric_limits<int>::max()));
                Report(TrackingEvent::GoldIn("journey", paid, "SRA"));
                IDataExt::PlayerData().hybridData.AddResource(ResourceType::Gold, paid, true);
                Report(TrackingEvent::Journey("Gold"));
                Report(TrackingEvent::SRApostition(fmt::format("journey_x{0}", multiplier)));
                EventController::RaiseEvent(EventList::SAVE_DATA);
            })
            .Show();
        return;
    }
    Screen<PopupRewardItem>()
        ->SetResource(merged, {.isAura = true, .isCoinFly = true, .isChest = false, .skin = "1"})
        .AddCallBack([this, merged, due] {
            // Grants before hiding, because Hide runs the caller's callback, which then finds the
            // rewards already in place.
            GrantRest(merged, due);
            Hide();
        })
        .Show();
}

void PopupJourney::GrantRest(const std::vector<DataReward>& merged,
                             const std::vector<std::optional<RewardByStreak>>& due) {
    JourneyRecord& record = PlayerPart<JourneyRecord>();
    PlayerSecret& player = PlayerData();
    int cards = 0;
    for (const std::optional<RewardByStreak>& row : due) {
        if (!row || row->Rewards.listReward.empty()) continue;
        const Reward& first = row->Rewards.listReward.front();
        const std::optional<ResourceType> type = JourneyResourceOf(first.typeReward);
        // Gold was marked and paid in OpenReward.
        if (!type || *type == ResourceType::Gold) continue;
        // A row that leads with cards was collected as they were drawn; it is counted and reported once more here,
        // as the stored records and the reports have always had it, but its cards are not drawn again.
        const bool isCardRow = *type == ResourceType::Card;
        // Keeps a row that was collected in the meantime from being paid twice.
        if (!isCardRow && record.isCollectedJourneyRewardStreak(row->StreakMilestone)) continue;
        record.AddLevelJourneyStreakCollected(row->StreakMilestone);
        // A background's id goes to the wallet too, as the stored records have always had it.
        player.hybridData.AddResource(*type, first.rewardAmount, true);
        Report(TrackingEvent::Journey(std::string(base::EnumName(*type))));
        if (!isCardRow) cards += CardsOf(*row);
    }
    for (const DataReward& entry : merged) {
        // The reward's number is one above the id the home uses: number 5 sets idBgUsed to 4. At
        // most one background is left in the list by OpenReward.
        if (entry.resourceType != ResourceType::BG) continue;
        // A newly won background is the home's at once.
        player.idBgUsed = entry.numberResource - 1;
        if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->OnChangeBG(player.idBgUsed);
        UpdateStateBtnUse();
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (cards > 0)
        EventController::RaiseEvent(EventList::Collection::GET_CARD, {.p0 = cards, .p1 = std::string("journey")});
}

void PopupJourney::ShowHelp() {
    // Made at the first request and kept. It is placed beside the popup, not inside it, so the
    // popup's own fade does not reach it.
    if (!m_Help) {
        Make<Tutorial>("Journey",
                       std::vector<Tutorial::Step>{{"icons/flag", "Win levels to travel along the journey"},
                                                   {"icons/gift", "Reach a reward level to collect its prize"},
                                                   {"icons/background", "Unlock new home backgrounds"}})
            .Bind(m_Help)
            .Spawn(GetNode().Parent());
    }
    m_Help->Show();
}

}  // namespace Kavri
