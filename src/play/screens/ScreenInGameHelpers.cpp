// The helper buttons: a tap takes the helper from stock, or offers it for gold or a rewarded ad, and the effect is
// handed to the level.
#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "play/flow/LevelAnalytics.h"
#include "play/screens/PopupExtraBag.h"
#include "play/screens/PopupHelper.h"
#include "play/screens/ScreenInGame.h"
#include "services/hub/ServicesController.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

// Each effect gets one of these three strings as its `usageType`. Most pass it on to
// LevelAnalytics::UsedItem, while the shuffle and the wand leave it in the level's
// `usageTypeHelper`. A changed string therefore changes what is reported.
constexpr const char* kInPool = "in_pool";
constexpr const char* kGold = "gold";
constexpr const char* kRewarded = "sra";

// Returns a reference into the player's record, so AddResource through it changes the real stock
// and gold.
HybridData& Wallet() {
    return IDataExt::PlayerData().hybridData;
}

int Stock(ResourceType type) {
    return Wallet().GetResourceCount(type);
}

/// Why a tap on a helper cannot be taken now.
struct Busy {
    bool moving = false;
    bool inProgressDone = false;
    bool gameOver = false;
    bool finished = false;
    // Set for either armed mode, shuffle or wand, so that a second mode cannot start over the
    // first.
    bool mode = false;
    // Kept in the negative, like `noOrders`, so that true means a reason to refuse in every field
    // and a handler can simply join them with "or".
    bool notReady = false;
    bool slotInProgress = false;
    bool noOrders = false;
};

/// The level's extra tube is a mini one once the level has unlocked it.
bool IsMiniTubeOffered() {
    // Asked at the moment of paying or rewarding, not when the popup opens. With no level it
    // answers false, which gives the ordinary tube's price and name.
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    return level && level->isUnlockMiniBottle();
}

// A snapshot taken at the tap. Each handler tests just the flags that matter to its helper:
// shuffle looks at three, while add order looks at all eight and at `isPlayingAddOrder` besides.
// The popups' callbacks run later and do not take it again.
Busy BusyOf(const InGameGroup& level) {
    return {.moving = level.isHaveTubeMoving(),
            .inProgressDone = level.isHaveInProgressDone(),
            .gameOver = level.isGameOver,
            .finished = level.isFinishGame,
            .mode = level.isShuffle || level.isUsingKey(),
            .notReady = !level.isReadyToPlay,
            .slotInProgress = level.isHaveSlotInProgressDone(),
            .noOrders = !level.HasRemainingOrders()};
}

}  // namespace

void ScreenInGame::ResetIdleHint() {
    if (!IDataExt::Game().isHaveAddTubeSuggestion) return;
    if (const Ref<InGameGroup> level = Level()) level->ResetUserInactiveTimer();
}

bool ScreenInGame::CanAfford(int price) {
    // Gold equal to the price is enough: 100 gold buys a helper at 100, 99 opens the shop.
    if (Wallet().GetResourceCount(ResourceType::Gold) >= price) return true;
    // The quick gold shop, with the gold counter kept up for this popup.
    OpenGoldShop(true);
    return false;
}

bool ScreenInGame::TryPayGold(int price, std::string_view analyticsName) {
    // The check comes before both the record and the charge, so a refused payment leaves no trace
    // in the analytics or the wallet.
    if (!CanAfford(price)) return false;
    LevelAnalytics::GoldOut(analyticsName, price);
    Wallet().AddResource(ResourceType::Gold, -price, true);
    return true;
}

void ScreenInGame::CountRewarded(std::string_view placement) {
    ++IDataExt::PlayerData().countRAinLevel;
    LevelAnalytics::SRApostition(placement);
}

void ScreenInGame::OnClickUndo() {
    ResetIdleHint();
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    const Busy busy = BusyOf(*level);
    if (busy.moving || busy.inProgressDone || busy.gameOver || busy.mode || busy.notReady) return;
    Tick();
    LevelAnalytics::ClickButton("undo");
    // The effect runs before the stock is taken, so OnUndo reports the count that includes the one
    // being used: with 3 in stock it reports 3, then the stock falls to 2. OnUndo's own refresh of
    // the buttons saw the 3, hence the second refresh here.
    if (Stock(ResourceType::Undo) > 0) {
        OnUndo(kInPool);
        Wallet().AddResource(ResourceType::Undo, -1, true);
        UpdateHelperButtons();
        return;
    }
    // The callbacks run after this method has returned, so they hold a Ref, and the gold one tests
    // it before touching the screen.
    const Ref<ScreenInGame> self = this;
    Screen<PopupHelper>()->ShowWithType(
        TypeHelper::Undo,
        [self] {
            // When the gold is short this returns before Hide, so the popup is not closed and the
            // player can try again after buying gold.
            if (!self || !TryPayGold(Config().priceGoldHelper, "undo")) return;
            Screen<PopupHelper>()->Hide();
            self->OnUndo(kGold);
        },
        [self] {
            Services()->ShowRewardAds(Bound(self, [self] {
                CountRewarded("undo");
                self->OnUndo(kRewarded);
            }));
        });
}

void ScreenInGame::OnClickShuffle() {
    ResetIdleHint();
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    const Busy busy = BusyOf(*level);
    if (busy.moving || busy.mode || busy.notReady) return;
    // Its gold is taken when the shuffle meets its tube, so a cancelled shuffle costs nothing.
    OfferModeHelper({.type = TypeHelper::Shuffle,
                     .stock = ResourceType::Shuffle,
                     .name = "shuffle",
                     .price = Config().priceGoldHelper,
                     .isPaidAtOnce = false,
                     .arm = &ScreenInGame::OnShuffle});
}

void ScreenInGame::OnClickKey() {
    ResetIdleHint();
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    // The same three checks as for the shuffle; `mode` covers both, so neither helper can be armed
    // while the other waits for its tube.
    const Busy busy = BusyOf(*level);
    if (busy.moving || busy.mode || busy.notReady) return;
    // The wand's gold buys a key at once, which the wand then spends on its tube.
    OfferModeHelper({.type = TypeHelper::Key,
                     .stock = ResourceType::Key,
                     .name = "magic_wand",
                     .price = Config().priceGoldHelperKey,
                     .isPaidAtOnce = true,
                     .arm = &ScreenInGame::OnUseKey});
}

// The shared path of shuffle and wand. Unlike undo or add tube, it never lowers the stock itself:
// arming only starts the mode, and the use is settled when the mode meets its tube.
void ScreenInGame::OfferModeHelper(const ModeHelper& helper) {
    Tick();
    LevelAnalytics::ClickButton(helper.name);
    // Records how the helper was paid for before arming, so that the level already knows it when
    // the mode starts. `arm` is a pointer to OnShuffle or OnUseKey.
    const auto armWith = [](const Ref<ScreenInGame>& screen, const ModeHelper& mode, const char* usageType) {
        if (const Ref<InGameGroup> board = Level()) board->usageTypeHelper = usageType;
        (screen.Get()->*mode.arm)();
    };
    if (Stock(helper.stock) > 0) return armWith(this, helper, kInPool);

    // The callbacks copy `helper` instead of referring to it, because the caller's ModeHelper is a
    // temporary that is gone by the time a button in the popup is pressed.
    const Ref<ScreenInGame> self = this;
    Screen<PopupHelper>()->ShowWithType(
        helper.type,
        [self, helper, armWith] {
            if (!self) return;
            // At a price of 100 with 100 gold, the wand is charged here and the gold drops to 0,
            // while the shuffle only passes the check and keeps its 100 until a tube is chosen.
            if (helper.isPaidAtOnce ? !TryPayGold(helper.price, helper.name) : !CanAfford(helper.price)) return;
            Screen<PopupHelper>()->Hide();
            if (helper.isPaidAtOnce) {
                // The bought key goes into the stock first, so the wand finds one to spend just as
                // it does when used from stock: 0 becomes 1 here.
                Wallet().AddResource(helper.stock, 1, true);
                self->UpdateHelperButtons();
            }
            armWith(self, helper, kGold);
        },
        [self, helper, armWith] {
            Services()->ShowRewardAds(Bound(self, [self, helper, armWith] {
                // The ad grants one for the stock, which the mode spends on its tube.
                Wallet().AddResource(helper.stock, 1, true);
                // Refreshed after the grant, so that the button's count includes the new one
                // before the mode starts.
                self->UpdateHelperButtons();
                CountRewarded(helper.name);
                armWith(self, helper, kRewarded);
            }));
        });
}

void ScreenInGame::OnClickAddTube() {
    ResetIdleHint();
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    const Busy busy = BusyOf(*level);
    if (busy.moving || busy.mode || busy.finished || busy.gameOver || busy.notReady) return;
    Tick();
    LevelAnalytics::ClickButton("add_tube");
    if (Stock(ResourceType::AddTube) > 0) {
        OnAddTube(kInPool);
        Wallet().AddResource(ResourceType::AddTube, -1, true);
        UpdateHelperButtons();
        // Needed only when the last tube has just gone: from 1 to 0 the level refreshes its locks,
        // from 2 to 1 it does not.
        if (Stock(ResourceType::AddTube) <= 0) level->RefreshLockVisibility();
        return;
    }
    const Ref<ScreenInGame> self = this;
    Screen<PopupHelper>()->ShowWithType(
        TypeHelper::AddTube,
        [self] {
            // The price depends on whether the level now offers a mini tube, so it is worked out
            // before OnAddTube changes the board.
            if (!self || !TryPayGold(Config().priceGoldHelperAddTube(IsMiniTubeOffered()), "add_tube")) return;
            Screen<PopupHelper>()->Hide();
            self->OnAddTube(kGold);
        },
        [self] {
            Services()->ShowRewardAds(Bound(self, [self] {
                CountRewarded(IsMiniTubeOffered() ? "add_minitube" : "add_tube");
                // A daily challenge reports this second placement on top of the general one, but
                // the rewarded count goes up just once.
                if (Game().gameMode == GameMode::DailyChallenge)
                    LevelAnalytics::SRApostition("add_tube_dailychallenge");
                self->OnAddTube(kRewarded);
            }));
        });
}

void ScreenInGame::OnClickAddOrder() {
    ResetIdleHint();
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    const Busy busy = BusyOf(*level);
    if (busy.moving || busy.mode || busy.finished || busy.gameOver || busy.noOrders || busy.slotInProgress ||
        busy.inProgressDone || busy.notReady || level->isPlayingAddOrder) {
        return;
    }
    Tick();
    LevelAnalytics::ClickButton("add_order");
    // From 3 upwards PopupExtraBag takes over, and the stock, gold and ad paths below are not
    // reached; at 2 they still are.
    if (Game().addBagVer >= 3) {
        Screen<PopupExtraBag>()->Show();
        return;
    }
    if (Stock(ResourceType::AddOrder) > 0) {
        OnAddOrder(kInPool);
        Wallet().AddResource(ResourceType::AddOrder, -1, true);
        UpdateHelperButtons();
        return;
    }
    const Ref<ScreenInGame> self = this;
    Screen<PopupHelper>()->ShowWithType(
        TypeHelper::AddOrder,
        [self] {
            // The queue may have drained while the popup was open: then nothing is sold.
            const Ref<InGameGroup> board = Level();
            // Checked before paying, so no gold leaves the wallet when there is no order left to
            // open a bag for.
            if (!self || !board || !board->HasRemainingOrders()) return Screen<PopupHelper>()->Hide();
            if (!TryPayGold(Config().priceGoldHelperAddOrder, "extra_order")) return;
            Screen<PopupHelper>()->Hide();
            self->OnAddOrder(kGold);
        },
        [self] {
            // Checked before the ad, so that none is played for nothing, and again after it, since
            // orders can run out in between.
            const Ref<InGameGroup> board = Level();
            if (!board || !board->HasRemainingOrders()) return;
            Services()->ShowRewardAds(Bound(self, [self] {
                CountRewarded("extra_order");
                const Ref<InGameGroup> board = Level();
                if (board && board->HasRemainingOrders()) return self->OnAddOrder(kRewarded);
                // The queue drained while the ad played: the bag waits in stock for another level.
                Wallet().AddResource(ResourceType::AddOrder, 1, true);
            }));
        });
}

void ScreenInGame::OnClickRemoveElement(TypeHelper type) {
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    const Busy busy = BusyOf(*level);
    // Tests `isShuffle` where the other helpers test `mode`, so an armed wand does not by itself
    // refuse this tap.
    if (busy.moving || level->isShuffle || busy.finished || busy.gameOver || busy.noOrders || busy.slotInProgress ||
        busy.inProgressDone || busy.notReady) {
        return;
    }
    Tick();
    // A string held by value, since the callbacks copy it and use it long after this call. Any
    // type but RemoveCover counts as breaking ice.
    const std::string kind = type == TypeHelper::RemoveCover ? "reveal_cover" : "break_ice";
    const Ref<ScreenInGame> self = this;
    Screen<PopupHelper>()->ShowWithType(
        type,
        [self, kind] {
            if (!self || !TryPayGold(Config().priceGoldRemoveElement, kind)) return;
            Screen<PopupHelper>()->Hide();
            self->OnRemoveElement(kGold);
        },
        [self, kind] {
            Services()->ShowRewardAds(Bound(self, [self, kind] {
                CountRewarded(kind);
                self->OnRemoveElement(kRewarded);
            }));
        },
        [self] {
            // The third callback is the free use: it charges nothing and takes nothing from stock.
            if (self) self->OnRemoveElement(kInPool);
        });
}

// Charging is left to the callers: this only reports, raises the general and the undo daily-task
// events, and undoes the move.
void ScreenInGame::OnUndo(const std::string& usageType) {
    LevelAnalytics::UsedItem("undo", Stock(ResourceType::Undo), usageType);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_HELP);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_USE_UNDO);
    LevelAnalytics::UseProp();
    if (const Ref<InGameGroup> level = Level()) level->Undo();
    UpdateHelperButtons();
}

// Only arms the mode and shows its hint. Use and payment are not reported here, because the player
// may still cancel.
void ScreenInGame::OnShuffle() {
    if (const Ref<InGameGroup> level = Level()) level->ActiveShuffle();
    SetActive(objTutHelper, true);
    if (txtHelper) txtHelper->SetText("SELECT BOTTLE TO SHUFFLE");
}

void ScreenInGame::OnUseKey() {
    if (const Ref<InGameGroup> level = Level()) level->ActiveKey();
    SetActive(objTutHelperKey, true);
}

void ScreenInGame::OnAddTube(const std::string& usageType) {
    if (const Ref<InGameGroup> level = Level()) level->AddTube();
    UpdateHelperButtons();
    // Reported after the tube is added but before OnClickAddTube lowers the stock, so a use from
    // stock still counts itself.
    LevelAnalytics::UsedItem("add_tube", Stock(ResourceType::AddTube), usageType);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_HELP);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_USE_ADD_TUBE);
    LevelAnalytics::UseProp();
    soundController()->PlaySound(Config().soundConfig->GetHelperAddTube());
}

void ScreenInGame::OnAddOrder(const std::string& usageType) {
    if (const Ref<InGameGroup> level = Level()) level->AddOrder(-1, false);
    // As with undo, a use from stock has not been deducted yet, so OnClickAddOrder refreshes the
    // buttons once more afterwards.
    UpdateHelperButtons();
    LevelAnalytics::UsedItem("add_order", Stock(ResourceType::AddOrder), usageType);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_HELP);
    LevelAnalytics::UseProp();
}

void ScreenInGame::OnRemoveElement(const std::string& /*usageType*/) {
    if (const Ref<InGameGroup> level = Level()) level->RemoveElement();
    UpdateHelperButtons();
}

void ScreenInGame::OnEndTutRemoveElement(TypeHelper type) {
    if (type == TypeHelper::RemoveCover) {
        PlayerData().isUsedFreeRemoveCover = true;
    } else if (type == TypeHelper::RemoveFrozen) {
        PlayerData().isUsedFreeRemoveFrozen = true;
    } else {
        // Other types leave before the unlock, so a call for them changes nothing.
        return;
    }
    UnLockUIBtns();
}

// Gives the tubes and the settings button back to the player, then lets the helper buttons settle
// their own state.
void ScreenInGame::UnLockUIBtns() {
    if (const Ref<InGameGroup> level = Level()) level->LockClickAllBottle(false);
    if (btnSetting) btnSetting->SetInteractable(true);
    UpdateHelperButtons();
}

}  // namespace Kavri
