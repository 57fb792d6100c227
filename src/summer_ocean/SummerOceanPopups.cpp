/*
 * Gives the dig event's five small popups their behaviour: buttons are wired once in OnCreate, and
 * Show and Hide add the event's work around BasePopup's. The controller is looked up at each use,
 * and the code carries on without one. Three of the popups, for shovels, double shovels and
 * rewards, also keep the controller's isShowPopup flag in step with being open. The reward popup
 * needs Init before Show, and hands control back to its caller through a callback once it has
 * closed.
 */
#include "summer_ocean/SummerOceanPopups.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "services/hub/ServicesController.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanEvents.h"
#include "summer_ocean/SummerOceanScrollReward.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/GroupFx.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/resources/ResourceUI.h"

namespace Kavri {

namespace {

constexpr float kPlayCoverSeconds = 0.5f;

Ref<SummerOceanController> TheController() {
    return Controllers::Get<SummerOceanController>();
}

// A plain flag, not a count: whichever popup showed or hid last decides its value.
void SetShowPopup(bool isShowing) {
    if (const Ref<SummerOceanController> controller = TheController()) controller->isShowPopup = isShowing;
}

}  // namespace

// ---- Out of shovels

void PopupGetShovel::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnPlayGame, [this] { OnPlay(); });
}

// The popup is reused, so the click guard that Hide sets is lifted here; otherwise Play would stay
// dead from the second showing on.
void PopupGetShovel::Show() {
    isClicked = false;
    BasePopup::Show();
    SetShowPopup(true);
    PlayerData().Vibrate(HapticType::Selection);
}

void PopupGetShovel::Hide() {
    isClicked = true;
    BasePopup::Hide();
    SetShowPopup(false);
    PlayerData().Vibrate(HapticType::Selection);
}

// Without a life to play with, the tap does nothing and the popup stays open. Hide sets isClicked,
// so a second tap while the popup closes cannot start another game.
void PopupGetShovel::OnPlay() {
    if (isClicked || !PlayerData().hybridData.isCanPlayWithLife()) return;
    Hide();
    // The event's popup goes at once: the level comes up under the cover at once too, and a tap on the popup over
    // the level would open this one there, whose play would raise a cover that nothing takes down.
    if (const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>()) popup->Hide();
    Screen<ScreenLoading>()->ShowLoading(kPlayCoverSeconds, false, true);
    Game().SetGameMode(GameMode::Normal);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p1 = true});
}

// ---- Double shovels

void PopupDoubleShovel::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnWatchAds, [this] {
        // The tap alone changes nothing: the popup closes and the event is raised inside the first
        // callback, and the doubling itself is left to whoever listens.
        Services()->ShowRewardAds(
            [this] {
                Hide();
                EventController::RaiseEvent(EventList::SummerOcean::GET_DOUBLE_SHOVEL);
            },
            {}, true);
    });
}

void PopupDoubleShovel::Show() {
    const Ref<SummerOceanController> controller = TheController();
    // Read at each showing, so the text follows the current config; without a controller it says 0
    // minutes.
    const int minutes = controller ? controller->OceanConfig().doubleShovelDurationMinutes : 0;
    txtDetail->SetText(fmt::format("Watch a video: every win gives twice the shovels for {} minutes!", minutes));
    BasePopup::Show();
    SetShowPopup(true);
    PlayerData().Vibrate(HapticType::Selection);
}

void PopupDoubleShovel::Hide() {
    BasePopup::Hide();
    SetShowPopup(false);
    PlayerData().Vibrate(HapticType::Selection);
}

// ---- The join offer

void PopupSummerOceanJoinEvent::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnConfirm, [this] {
        // Set before Hide, which reads it to tell a join from a plain close. JoinEvent also has to
        // come before Hide, because Hide goes on to the event's entry point and the player must
        // have joined by then.
        isConfirming = true;
        if (const Ref<SummerOceanController> controller = TheController()) controller->JoinEvent();
        Hide();
    });
}

void PopupSummerOceanJoinEvent::Show() {
    BasePopup::Show();
    if (const Ref<SummerOceanController> controller = TheController()) controller->MarkJoinPopupShown();
}

void PopupSummerOceanJoinEvent::Hide() {
    BasePopup::Hide();
    if (!isConfirming) return;
    // Cleared before the call, so a later plain close does not enter the event again.
    isConfirming = false;
    if (const Ref<SummerOceanController> controller = TheController()) controller->OnClickHomeEntryPoint();
}

// ---- The notice

void PopupSummerOceanEarlyAccess::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnConfirm, [this] { Hide(); });
}

void PopupSummerOceanEarlyAccess::Show() {
    BasePopup::Show();
    const Ref<SummerOceanController> controller = TheController();
    // The config's level is one below the number shown to the player: 9 reads as "Reach level 10".
    const int level = controller ? controller->OceanConfig().unlockAtLevel + 1 : 0;
    txtDetail->SetText(fmt::format("Reach level {} to join\r\nSummer Event!", level));
}

// ---- A stage's reward

void PopupSummerOceanGetReward::OnCreate() {
    BasePopup::OnCreate();
}

// Must run before Show, and again for each new reward. It works on its own copy of the list. With
// gold 500, undo 1, shuffle 1 and shovel 30, the pending coin amount becomes 500 and both rows
// show at normal scale.
void PopupSummerOceanGetReward::Init(const std::vector<SummerOceanRewardEntry>& dataRewards, Action onHideDone) {
    std::vector<SummerOceanRewardEntry> entries = dataRewards;
    // The cards show in the card popup.
    const auto card = std::ranges::find(entries, BonusDataReward::Card, &SummerOceanRewardEntry::rewardType);
    if (card != entries.end()) entries.erase(card);
    pendingCoinFxAmount = 0;
    for (const SummerOceanRewardEntry& entry : entries) {
        if (entry.rewardType == BonusDataReward::Gold && entry.amount > 0) pendingCoinFxAmount += entry.amount;
    }
    hasPlayedCoinFx = false;
    goldRewardFxStart = {};
    // Show does nothing after this, so a caller may call Init and Show in a row without checking
    // the list first.
    if (entries.empty()) {
        canShowReward = false;
        pendingCoinFxAmount = 0;
        if (onHideDone) onHideDone();
        return;
    }
    canShowReward = true;
    onHideDoneCallback = std::move(onHideDone);
    // Slots may still show the last reward, so all are switched off first, together with the card
    // panel that shares their parent. Entries beyond the last slot are not drawn, though their
    // gold is still in the coin amount.
    for (const Ref<SummerOceanRewardInfor>& row : oceanRewardInfors) row->GetNode().Parent()->SetActive(false);
    const Ref<SummerOceanController> controller = TheController();
    for (size_t i = 0; i < entries.size() && i < oceanRewardInfors.size(); ++i) {
        oceanRewardInfors[i]->GetNode().Parent()->SetActive(true);
        oceanRewardInfors[i]->Init(controller ? controller->OceanConfig().GetRewardIcon(entries[i].rewardType) : "",
                                   entries[i].amount);
        // The coins fly from the first slot that shows gold.
        if (entries[i].rewardType == BonusDataReward::Gold && !goldRewardFxStart)
            goldRewardFxStart = oceanRewardInfors[i]->GetNode();
    }
    root->SetScale(entries.size() == 1 ? 1.2f : 1.0f);
    // A row holds two slots: two entries fit the first row, three need the second.
    rows[1]->SetActive(entries.size() > 2);
    rows[0]->SetActive(true);
}

void PopupSummerOceanGetReward::Show() {
    if (!canShowReward) return;
    SummerOceanAudioPlayer::PlayCompleteStage();
    BasePopup::Show();
    SetShowPopup(true);
    if (const auto confetti = Pool::Find<ConfettiGroup>()) confetti->ShowConfetti();
}

void PopupSummerOceanGetReward::Hide() {
    // Started before the base class closes the popup, as the flight begins at the position of a
    // node inside it.
    PlayCoinFx();
    // Dropping the earlier subscription first keeps a repeated Hide from running the callback
    // twice. The new one is made before BasePopup::Hide, so the signal cannot come too early for
    // it.
    onHideDone.Cancel(m_HideDone);
    m_HideDone = 0;
    if (onHideDoneCallback) m_HideDone = onHideDone.Subscribe(this, [this] { InvokeHideDoneCallback(); });
    BasePopup::Hide();
    if (const auto confetti = Pool::Find<ConfettiGroup>()) confetti->StopConfetti();
    SetShowPopup(false);
}

void PopupSummerOceanGetReward::InvokeHideDoneCallback() {
    onHideDone.Cancel(m_HideDone);
    m_HideDone = 0;
    // Moved out and emptied before the call, so it runs once, and a callback that calls Init again
    // can store its own successor.
    Action callback = std::move(onHideDoneCallback);
    onHideDoneCallback = {};
    if (callback) callback();
}

void PopupSummerOceanGetReward::PlayCoinFx() {
    if (hasPlayedCoinFx || pendingCoinFxAmount <= 0) return;
    const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>();
    if (!coins) return;
    // Set only once the effect's screen is found, so that a Hide without it does not use up the
    // flight. After that, further calls do nothing until the next Init.
    hasPlayedCoinFx = true;
    // Falls back from the gold slot to the block of rows, then to the popup itself.
    const Ref<Node> start = goldRewardFxStart ? goldRewardFxStart : root ? root : Ref<Node>(GetNode());
    Ref<Text> counter;
    Ref<Node> icon;
    if (const Ref<ScreenMain> home = Screen<ScreenMain>(); home && home->goldResource) {
        counter = home->goldResource->GetText();
        icon = home->goldResource->GetRecIcon();
    }
    coins->RunFXAddCoin(pendingCoinFxAmount, Vec2(start->Position()), {}, counter, icon);
}

}  // namespace Kavri
