#include "home/journey/PopupJourney.h"

#include <algorithm>
#include <limits>

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/ui/RecyclingList.h"
#include "home/journey/ItemJourney.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyRecord.h"
#include "home/journey/JourneyRewards.h"
#include "home/journey/PopupJourney_Album.h"
#include "home/main/ScreenMain.h"
#include "play/screens/Tutorial.h"
#include "services/hub/ServicesController.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kFirstScrollDelay = 0.02f;
constexpr float kAfterPop = 0.3f;
/// At or below this level the track opens at its start rather than at the player.
constexpr int kOpensAtStart = 14;

/// Hands the track's items to the list, the last reward level first.
class JourneyAdapter : public ListAdapter {
public:
    explicit JourneyAdapter(PopupJourney& popup) : m_Popup(popup) {}

    int GetNumberOfCells(RecyclingList& /*scroller*/) override {
        return static_cast<int>(m_Popup.listLevelHasReward.size());
    }

    float GetCellViewSize(RecyclingList& /*scroller*/, int cell) override {
        return m_Popup.config->idBgRewardByStreak(LevelAt(IndexOf(cell))) > 0 ? ItemJourney::kBackgroundHeight
                                                                              : ItemJourney::kHeight;
    }

    Component& GetCellView(RecyclingList& scroller, int cell, int /*cellIndex*/) override {
        ItemJourney& item = scroller.TakeCell<ItemJourney>(Template::Of<ItemJourney>());
        const int index = IndexOf(cell);
        const int level = LevelAt(index);
        const int next = LevelAt(std::min(index + 1, static_cast<int>(m_Popup.listLevelHasReward.size()) - 1));
        item.Init(*m_Popup.config, level, next - level, m_Popup.config->idBgRewardByStreak(level));
        item.UpdateData(IDataExt::PlayerData().level >= level);
        item.onUse = [popup = &m_Popup] { popup->UpdateStateBtnUse(); };
        return item;
    }

private:
    int IndexOf(int cell) const { return static_cast<int>(m_Popup.listLevelHasReward.size()) - 1 - cell; }
    int LevelAt(int index) const { return m_Popup.listLevelHasReward[index]; }

    PopupJourney& m_Popup;
};

void Report(const TrackingEvent::AnalyticEvent& event) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

int CardsOf(const RewardByStreak& row) {
    int cards = 0;
    for (const Reward& reward : row.Rewards.listReward) {
        if (reward.typeReward == BonusDataReward::Card && reward.rewardAmount > 0) cards += reward.rewardAmount;
    }
    return cards;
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
        ScrollToDataIndex(std::max(CurrentIndex(), 0), true);
    });
    SetEvent(btnAlbum, [this] {
        Tick();
        album->Init(rewardsHasBg);
        album->SetActive(true);
    });
}

PopupJourney& PopupJourney::AddCallBack(Action action) {
    hideDone = std::move(action);
    return *this;
}

void PopupJourney::Show() {
    // The track keeps the variant of its first opening, whatever the switches do later.
    if (!config) config = &JourneyConfig::Current();
    RefreshDataAndItems();
    BasePopup::Show();
    album->SetActive(false);
    const int cur = CurrentIndex();
    const bool isDue = PlayerPart<JourneyRecord>().IsHaveJourneyRewardNotCollect();
    if (isDue) SetButtonsInteractable(false);
    After(this, kFirstScrollDelay, [this, cur, isDue] {
        if (PlayerData().level <= kOpensAtStart || cur < 0) {
            ScrollToBot();
        } else {
            ScrollToDataIndex(cur, false);
        }
        if (isDue) StartRoutine(AnimUp(std::max(cur, 0)));
    });
}

void PopupJourney::Hide() {
    PlayerData().Vibrate(HapticType::Selection);
    BasePopup::Hide();
    Action done = std::move(hideDone);
    hideDone = {};
    if (done) done();
}

void PopupJourney::RefreshDataAndItems() {
    listLevelHasReward = config->ListLevelHasReward();
    listRewardByStreak = config->ListRewardByStreak();
    rewardsHasBg = config->RewardsHasBg();
    scrollRect->SetAdapter(std::make_shared<JourneyAdapter>(*this));
    scrollRect->ReloadData(1);
}

int PopupJourney::CellOf(int index) const {
    return static_cast<int>(listLevelHasReward.size()) - 1 - index;
}

int PopupJourney::CurrentIndex() const {
    const int level = PlayerData().level;
    int current = -1;
    for (int i = 0; i < std::ssize(listLevelHasReward); ++i) {
        if (listLevelHasReward[i] <= level) current = i;
    }
    return current;
}

Ref<ItemJourney> PopupJourney::ItemOf(int index) const {
    if (index < 0 || index >= std::ssize(listLevelHasReward)) return {};
    const Ref<Node> cell = scrollRect->CellAt(CellOf(index));
    return cell ? cell->GetInChildren<ItemJourney>(Search::IncludeInactive) : Ref<ItemJourney>();
}

void PopupJourney::ScrollToDataIndex(int index, bool animated) {
    if (index < 0 || index >= std::ssize(listLevelHasReward)) return;
    const float offset = scrollRect->OffsetOf(CellOf(index), 0.5f);
    if (animated) {
        scrollRect->ScrollTo(offset, kScrollSeconds);
    } else {
        scrollRect->JumpTo(CellOf(index), 0.5f);
    }
}

void PopupJourney::ScrollToTop() {
    ScrollToDataIndex(static_cast<int>(listLevelHasReward.size()) - 1, true);
}

void PopupJourney::ScrollToBot() {
    ScrollToDataIndex(0, true);
}

void PopupJourney::UpdateStateBtnUse() {
    for (int i = 0; i < std::ssize(listLevelHasReward); ++i) {
        if (const Ref<ItemJourney> item = ItemOf(i)) item->UpdateStateBtnUse();
    }
}

void PopupJourney::SetButtonsInteractable(bool isInteractable) {
    for (const Ref<Button>& button : {btnClose, btnScrollToTop, btnScrollToBot, btnAlbum}) {
        if (button) button->SetInteractable(isInteractable);
    }
}

Routine PopupJourney::AnimUp(int cur) {
    co_await Seconds(kFirstScrollDelay);
    const Ref<ItemJourney> reached = ItemOf(cur);
    Ref<ItemJourney> segment = cur > 0 ? ItemOf(cur - 1) : Ref<ItemJourney>();
    const bool isBackground = reached && reached->idBigReward > 0;
    if (reached) {
        if (isBackground) {
            reached->SetupBeforeAnimUnlockBG();
        } else {
            reached->UpdateData(false);
        }
    }
    // Between reward levels the stretch that fills is the reached item's own, up to the player.
    if (std::ranges::find(listLevelHasReward, PlayerData().level) == listLevelHasReward.end()) segment = reached;
    if (segment) {
        segment->UpdateProgress(true);
        co_await Seconds(config->time1ProgressAnim);
    }
    if (reached) {
        if (isBackground) {
            co_await reached->OnAnimUnLockBG();
        } else {
            co_await reached->Pop();
            co_await Seconds(kAfterPop);
        }
        reached->OpenChest();
    }
    OpenReward();
    SetButtonsInteractable(true);
}

void PopupJourney::OpenReward() {
    JourneyRecord& record = PlayerPart<JourneyRecord>();
    // Rows due by the running variant that the popup's own has not are passed over.
    const std::vector<std::optional<RewardByStreak>> due =
        config->GetRewardsByListLevelStreak(record.GetRewardNotCollectList());
    std::vector<DataReward> shown;
    int cards = 0;
    for (const std::optional<RewardByStreak>& row : due) {
        if (!row || row->Rewards.listReward.empty()) continue;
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
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateButtonsState();
    if (cards > 0) {
        // The cards show first, then the rest of the rewards.
        Hide();
        EventController::RaiseEvent(EventList::Collection::GET_CARD,
                                    {.p0 = cards,
                                     .p1 = std::string("journey"),
                                     .p2 = Action(Bound(this, [this, merged, due] { Reveal(merged, due); }))});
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
    if (Game().isHaveSRAGoldJourney && merged.size() == 1 && merged.front().resourceType == ResourceType::Gold) {
        const int gold = merged.front().numberResource;
        const int multiplier = GoldMultiplier(gold);
        Screen<PopupRewardItem_SRAx2>()
            ->SetResource(merged, true, true, multiplier)
            .AddCallBack([this] { Hide(); })
            .AddX2CallBack([gold, multiplier] {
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
        if (!type || *type == ResourceType::Gold) continue;
        if (record.isCollectedJourneyRewardStreak(row->StreakMilestone)) continue;
        record.AddLevelJourneyStreakCollected(row->StreakMilestone);
        // A background's id goes to the wallet too, as the stored records have always had it.
        player.hybridData.AddResource(*type, first.rewardAmount, true);
        Report(TrackingEvent::Journey(std::string(base::EnumName(*type))));
        cards += CardsOf(*row);
    }
    for (const DataReward& entry : merged) {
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
