/*
 * Runs the wheel's popup from its opening to the last chest reward, while the controller owns the
 * energy, the EXP and the chests. Show picks a bet, resets the visuals and puts up the start
 * screen or the rules if they are due; while either gate is up, spin and bet do nothing. A spin is
 * settled by the controller first, and the routine started afterwards plays the result. isSpinning
 * is the shared lock: it stops further bets and spins and keeps UpdateUI from giving the result
 * away early. Chest rewards then follow one another through callbacks.
 */
#include "collection/lucky_wheel/PopupLuckyWheel.h"

#include <algorithm>

#include "collection/CollectionController.h"
#include "collection/lucky_wheel/LuckyWheelAudioPlayer.h"
#include "collection/lucky_wheel/LuckyWheelEvents.h"
#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/reward/RewardDisplay.h"

namespace Kavri {

namespace {

/// The chests grow grander along the bar, the last the grandest.
int ChestSkin(size_t index) {
    // An index past the table takes the last entry, so a fourth chest, index 3, still gets skin 5.
    constexpr int kSkins[] = {1, 3, 5};
    return kSkins[std::min(index, std::size(kSkins) - 1)];
}

}  // namespace

// ---- The legend's rows

void ItemWheel::Setup(int exp, bool isBonus, const Sprite& picture) {
    // An empty picture leaves the sprite that the row already has.
    if (icon && picture) icon->sprite = picture;
    // An exp of 20 reads "+20 EXP"; for a bonus slot the number is ignored.
    if (txtExp) txtExp->SetText(isBonus ? bonusLabel : fmt::format("+{} EXP", exp));
}

// ---- Set-up

void PopupLuckyWheel::OnCreate() {
    BasePopup::OnCreate();
    controller = Controllers::Get<LuckyWheelController>();
    // Without a gauge the two fields stay as they are, and UpdateUI tests each before it writes.
    if (chestBar) {
        chestFill = chestBar->fill;
        txtChestExp = chestBar->label;
    }
    if (flyIconsParent) {
        // Both lists grow together, so one index names a node and its image. The icons stay hidden
        // until a reward flies.
        for (const Ref<Node>& child : flyIconsParent->Children()) {
            flyIcons.push_back(child);
            flyIconImages.push_back(child->Get<Image>());
            child->SetActive(false);
        }
    }
    SetEventVibrate(btnStart, [this] { OnClickStart(); });
    SetEventVibrate(btnCloseStart, [this] { Hide(); });
    SetEventVibrate(btnSpin, [this] { OnClickSpin(); });
    SetEventVibrate(btnBet, [this] { OnClickBet(); });
    SetEventVibrate(btnDetail, [this] { OnClickDetail(); });
    SetEventVibrate(btnInfo, [this] { OpenInfo(); });
    SetEventVibrate(btnInfoContinue, [this] { HideInfoOverlay(); });
    SetEventVibrate(btnAdSpin, [this] { OnClickAdSpin(); });
    for (size_t i = 0; i < chestButtons.size(); ++i)
        SetEventVibrate(chestButtons[i], [this, i] { OnChestInfoClicked(static_cast<int>(i)); });
    Observer::AddObserver(EventList::LuckyWheel::UPDATE_UI, this, [this] { UpdateUI(); });
}

// Takes back what OnCreate registered, under the same event and owner, so that no later UPDATE_UI
// reaches a destroyed popup; the energy count is stopped for the same reason.
void PopupLuckyWheel::OnDestroy() {
    Observer::RemoveObserver(EventList::LuckyWheel::UPDATE_UI, this);
    energyCountTween.Kill();
    BasePopup::OnDestroy();
}

// A button absent from the layout is skipped, which lets OnCreate wire them all without checks.
// The vibration comes before the action, so a click that the action then ignores is still felt.
void PopupLuckyWheel::SetEventVibrate(const Ref<Button>& button, Action action) {
    if (!button) return;
    SetEvent(button, [action = std::move(action)] {
        IDataExt::PlayerData().Vibrate(HapticType::Selection);
        action();
    });
}

void PopupLuckyWheel::Show() {
    BasePopup::Show();
    if (!controller) controller = Controllers::Get<LuckyWheelController>();
    if (controller) controller->OnClickHomeEntryPoint();
    // Opens at the highest bet that the energy allows. With no energy it is still 1, so the label
    // reads X1 and not X0.
    selectedBet = controller ? std::max(1, controller->GetMaxAffordableBet()) : 1;
    ResetSpinVisuals();
    if (objDetail) {
        // A tween left from the last visit would go on changing the scale after this reset, so it
        // is stopped first.
        KillTweens(objDetail);
        objDetail->SetScale(1);
        objDetail->SetActive(false);
    }
    detailShown = false;
    // The gates come before UpdateUI, which reads them to decide which buttons work.
    RefreshGates();
    UpdateUI();
    RefreshValueItems();
}

void PopupLuckyWheel::OnUpdate(float /*delta*/) {
    if (!IsShow() || !controller) return;
    // Every change of state refreshes it through UpdateUI; the countdown only needs it once a second.
    const int64_t second = controller->GetRemainingTime().ticks / base::TimeSpan::kTicksPerSecond;
    if (second == shownSecond) return;
    shownSecond = second;
    RefreshNotiAndTimer();
}

// ---- Gates

bool PopupLuckyWheel::IsStarted() const {
    return controller && controller->IsStartedEvent();
}

void PopupLuckyWheel::RefreshGates() {
    SetActive(startGroup, !IsStarted());
    // The rules wait for the start. In the other case the card is put away, as it may still be up
    // from an earlier visit.
    if (IsStarted() && controller->ShouldShowInfo()) {
        ShowInfoOverlay();
    } else {
        kit::ShowCard(infoGroup, false);
    }
}

// A gate that the layout lacks counts as closed.
bool PopupLuckyWheel::IsGateOpen() const {
    return (startGroup && startGroup->IsActiveSelf()) || (infoGroup && kit::IsCardShown(*infoGroup));
}

void PopupLuckyWheel::OnClickStart() {
    if (controller) controller->StartEvent();
    SetActive(startGroup, false);
    // The rules may follow straight on the start screen; the wheel stays locked until they are
    // closed too.
    if (controller && controller->ShouldShowInfo()) ShowInfoOverlay();
    UpdateUI();
}

void PopupLuckyWheel::ShowInfoOverlay() {
    if (!infoGroup) return;
    kit::ShowCard(infoGroup, true);
    UpdateUI();
}

void PopupLuckyWheel::OpenInfo() {
    ShowInfoOverlay();
}

void PopupLuckyWheel::HideInfoOverlay() {
    if (!infoGroup) return;
    kit::ShowCard(infoGroup, false);
    OnInfoClosed();
}

// Closing the rules counts as having read them, also when the player opened them again with the
// info button.
void PopupLuckyWheel::OnInfoClosed() {
    if (controller) controller->MarkInfoSeen();
    UpdateUI();
}

// ---- The main screen

void PopupLuckyWheel::UpdateUI() {
    if (!controller) return;
    const int affordable = controller->GetMaxAffordableBet();
    // Lowers the bet when the energy no longer covers it: at X5 with 3 the most affordable, it
    // becomes X3. With nothing affordable the chosen bet is kept.
    if (affordable > 0 && affordable < selectedBet) selectedBet = affordable;
    if (!isSpinning && txtEnergy) txtEnergy->SetText(std::to_string(controller->Energy()));
    const std::string bet = fmt::format("X{}", selectedBet);
    if (txtBet) txtBet->SetText(bet);
    if (txtBet2) txtBet2->SetText(bet);
    if (txtBetButton) txtBetButton->SetText("BET " + bet);
    SetWheelFrontBet(selectedBet > 1);
    // The plain text shows at X1 only; from X2 up the front piece takes its place.
    if (txtBet) txtBet->GetNode().SetActive(selectedBet == 1);
    const bool isCompleted = controller->IsEventCompleted();
    if (!isSpinning) {
        if (chestFill) chestFill->fillAmount = controller->GetChestBarFill();
        if (txtChestExp) {
            const int most = controller->GetMaxChestExp();
            // Completion goes before the numbers. With no EXP to reach the label is empty instead
            // of a count against zero.
            txtChestExp->SetText(isCompleted ? "Finished"
                                 : most <= 0 ? ""
                                             : fmt::format("{}/{}", controller->CurrentChestExp(), most));
        }
        RefreshChests();
    }
    const bool isGateOpen = IsGateOpen();
    // One flag drives both buttons, so the ad takes the place of the spin. Without an ad button it
    // stays false and the spin button remains.
    const bool showAd = !isGateOpen && !isSpinning && btnAdSpin && controller->IsOutOfSpins();
    SetActive(btnAdSpin, showAd);
    SetActive(btnSpin, !showAd);
    SetActive(stateDisableSpin, isCompleted);
    SetActive(stateDisableBet, isCompleted);
    if (btnSpin) btnSpin->SetInteractable(!isSpinning && !isGateOpen && controller->CanSpin(selectedBet));
    if (btnBet) btnBet->SetInteractable(!isGateOpen && !isSpinning && !isCompleted && controller->Energy() > 0);
    // A spin locks these but a gate does not, so the popup can be closed from behind the rules or
    // the start screen.
    for (const Ref<Button>& button : {btnDetail, btnInfo, btnClose}) {
        if (button) button->SetInteractable(!isSpinning);
    }
    RefreshNotiAndTimer();
}

void PopupLuckyWheel::RefreshNotiAndTimer() {
    const std::string left = controller->GetEventRemainingTimeText();
    const bool isCompleted = controller->IsEventCompleted();
    // The last chest may be paid before the wheel has stopped, so "Finish" waits for the end of
    // the spin.
    const std::string label = isCompleted && !isSpinning ? "Finish" : left;
    // Runs about once a second while the popup is up, so the texts are written only when the label
    // changes.
    if (label != lastTimerText) {
        lastTimerText = label;
        if (txtTimer) txtTimer->SetText(label);
        if (txtTimerStart) txtTimerStart->SetText(label);
    }
    if (!notiWheel) return;
    const bool show = !IsGateOpen() && !isSpinning && (isCompleted || controller->Energy() <= 0);
    // The node's real state is compared as well, so one that starts out unlike lastNotiShown is
    // still put right.
    if (show != lastNotiShown || show != notiWheel->IsActiveSelf()) {
        lastNotiShown = show;
        notiWheel->SetActive(show);
    }
    if (show && txtNoti) {
        const std::string text =
            isCompleted ? "All chests completed! \nThe next event begins in " + left : "Get additional SPIN!";
        if (txtNoti->GetText() != text) txtNoti->SetText(text);
    }
}

void PopupLuckyWheel::SetWheelFrontBet(bool show) {
    // UpdateUI comes through here at each refresh; leaving early when nothing changes keeps the
    // pop-in from starting over.
    if (!wheelFrontBet || wheelFrontBet->IsActiveSelf() == show) return;
    KillTweens(wheelFrontBet);
    // Hiding is immediate, and leaves full alpha and scale behind.
    if (!show) {
        wheelFrontBet->alpha = 1;
        wheelFrontBet->SetScale(1);
        wheelFrontBet->SetActive(false);
        return;
    }
    // Even a duration set to 0 or less gives the tweens a positive length.
    const float seconds = std::max(0.01f, frontBetShowDuration);
    wheelFrontBet->SetActive(true);
    wheelFrontBet->SetScale(0);
    wheelFrontBet->alpha = 0;
    Tween(wheelFrontBet).ScaleTo(1, seconds).Ease(Ease::OutBack);
    Tween(wheelFrontBet).FadeTo(1, seconds);
}

void PopupLuckyWheel::OnClickBet() {
    if (isSpinning || IsGateOpen() || !controller || controller->BetOptions().empty()) return;
    const std::vector<int>& bets = controller->BetOptions();
    const auto at = std::ranges::find(bets, selectedBet);
    // A bet that is not in the list counts as one before the first.
    int next = at == bets.end() || std::next(at) == bets.end() ? bets.front() : *std::next(at);
    // A bet beyond the energy wraps to the first one. With bets 1, 2 and 5 and 3 energy, a click
    // at 2 tries 5 and lands on 1.
    if (controller->Energy() < next) next = bets.front();
    selectedBet = std::max(1, next);
    UpdateUI();
}

void PopupLuckyWheel::OnClickDetail() {
    if (!isSpinning && objDetail) SetDetail(!detailShown);
}

// Expects objDetail to exist, which OnClickDetail checks before it calls. The running tween is
// stopped first, so opening and closing do not pull against each other.
void PopupLuckyWheel::SetDetail(bool show) {
    detailShown = show;
    KillTweens(objDetail);
    const float seconds = std::max(0.01f, detailToggleDuration);
    if (show) {
        // Growth starts from 0 only if the legend was hidden; one caught while closing grows on
        // from the size it has.
        if (!objDetail->IsActiveSelf()) {
            objDetail->SetActive(true);
            objDetail->SetScale(0);
        }
        Tween(objDetail).ScaleTo(1, seconds).Ease(Ease::OutBack);
    } else if (objDetail->IsActiveSelf()) {
        // The node is switched off only after the shrink, which could not be seen otherwise, and
        // then gets its full scale back.
        Tween(objDetail).ScaleTo(0, seconds).Ease(Ease::InBack).OnComplete([this] {
            objDetail->SetActive(false);
            objDetail->SetScale(1);
        });
    }
}

void PopupLuckyWheel::RefreshValueItems() {
    if (!controller) return;
    // The first slot of each icon, in wheel order: icons 1, 2, 1, 3 give three rows. These are
    // pointers to the config's own slots, so the config must not change before the rows are set.
    std::vector<const LuckyWheelSpinOption*> kept;
    for (const LuckyWheelSpinOption& slot : controller->WheelConfig().spinOptions) {
        if (std::ranges::none_of(kept, [&](const LuckyWheelSpinOption* seen) { return seen->icon == slot.icon; }))
            kept.push_back(&slot);
    }
    for (size_t i = 0; i < valueItems.size(); ++i) {
        if (!valueItems[i]) continue;
        // Rows beyond the distinct icons are hidden, and distinct icons beyond the rows are not
        // shown.
        valueItems[i]->GetNode().SetActive(i < kept.size());
        if (i >= kept.size()) continue;
        const int icon = kept[i]->icon;
        // Icons count from 1 and sprites from 0, so icon 3 takes sprite 2. A number out of range
        // gives an empty sprite, and Setup then leaves the picture alone.
        const bool hasPicture = icon >= 1 && icon <= static_cast<int>(rewardIconSprites.size());
        valueItems[i]->Setup(*kept[i], hasPicture ? rewardIconSprites[static_cast<size_t>(icon - 1)] : Sprite());
    }
}

void PopupLuckyWheel::OnClickAdSpin() {
    if (!controller || !controller->IsOutOfSpins()) return;
    const Ref<ServicesController> services = Services();
    if (!services) return;
    // No energy and no analytics unless the ad was watched to its end.
    services->ShowRewardAds(
        [self = Ref<PopupLuckyWheel>(*this)] {
            // The ad ends long after the click, so the popup and its controller are tested again
            // before any energy is granted.
            if (!self || !self->controller) return;
            self->controller->GrantAdSpin();
            if (const Ref<ServicesController> hub = Services())
                hub->PushEvent(TrackingEvent::SRApostition("free_spin"));
            self->UpdateUI();
        },
        {}, true);
}

void PopupLuckyWheel::OnClickSpin() {
    if (isSpinning || IsGateOpen() || !controller) return;
    // The chosen bet may be more than the energy covers; the highest affordable one is tried
    // before the click is dropped.
    if (!controller->CanSpin(selectedBet)) {
        const int affordable = controller->GetMaxAffordableBet();
        if (affordable <= 0) return;
        selectedBet = affordable;
        if (!controller->CanSpin(selectedBet)) return;
    }
    // Raised before Spin, so that an UpdateUI during that call leaves the old energy and EXP on
    // screen. It is lowered again if no result comes back, or the popup would stay locked.
    isSpinning = true;
    std::optional<LuckyWheelSpinResult> result = controller->Spin(selectedBet);
    if (!result) {
        isSpinning = false;
        return;
    }
    // No UpdateUI is called here after the lock is raised, so the buttons are disabled directly.
    if (btnSpin) btnSpin->SetInteractable(false);
    if (btnBet) btnBet->SetInteractable(false);
    for (const Ref<Button>& button : {btnDetail, btnInfo, btnClose}) {
        if (button) button->SetInteractable(false);
    }
    LuckyWheelAudioPlayer::PlaySpinning();
    spinRoutine.Stop();
    // The result is moved into the routine, which keeps it for as long as the animation runs.
    spinRoutine = StartRoutine(CoSpin(std::move(*result)));
}

// ---- Chests

void PopupLuckyWheel::RefreshChests() {
    if (!controller) return;
    const LuckyWheelConfig& wheel = controller->WheelConfig();
    for (size_t i = 0; i < chestDisplays.size(); ++i) {
        if (!chestDisplays[i]) continue;
        // A null chest gives an empty list here, not a failure.
        const std::vector<Reward> rewards = BuildRewardList(wheel.GetChestByIndex(static_cast<int>(i)));
        const bool isClaimed = controller->IsChestClaimed(static_cast<int>(i));
        chestDisplays[i]->UpdateDisplay(&rewards, isClaimed);
        if (const Ref<Node>& picture = chestDisplays[i]->iconChest) {
            // The sprite's name joins state and skin: a paid first chest is "chest/open_1", an
            // unpaid third one "chest/closed_5".
            if (const Ref<Image> image = picture->Get<Image>())
                image->sprite = fmt::format("chest/{}_{}", isClaimed ? "open" : "closed", ChestSkin(i));
        }
        // Paid chests stay clickable too, so their contents can still be looked at.
        if (i < chestButtons.size() && chestButtons[i]) chestButtons[i]->SetInteractable(true);
    }
}

std::vector<Reward> PopupLuckyWheel::BuildRewardList(const LuckyWheelChest* chest) {
    std::vector<Reward> rewards;
    if (!chest) return rewards;
    for (const LuckyWheelReward& entry : chest->rewards) {
        // A shovel, which a remote table may name, pays nothing here and is not shown.
        if (entry.amount > 0 && entry.rewardType != BonusDataReward::Shovel)
            rewards.push_back({entry.amount, entry.rewardType});
    }
    return rewards;
}

std::vector<DataReward> PopupLuckyWheel::ChestRewardsShown(const LuckyWheelChest& chest) {
    std::vector<DataReward> shown;
    for (const Reward& entry : BuildRewardList(&chest)) {
        // The cards have had their own popup; what the wallet does not hold was never paid.
        const std::optional<ResourceType> kind = ToResourceType(entry.typeReward);
        if (!kind) continue;
        // Unlimited lives are stored in minutes and shown in seconds: 15 becomes 900. Other
        // amounts pass unchanged.
        const bool isMinutes = entry.typeReward == BonusDataReward::UnlimitedLive;
        shown.emplace_back(*kind, isMinutes ? entry.rewardAmount * 60 : entry.rewardAmount);
    }
    return shown;
}

void PopupLuckyWheel::OnChestInfoClicked(int index) {
    // The bounds are tested as int before the cast, since a negative index would turn into a huge
    // size_t.
    if (index >= 0 && index < static_cast<int>(chestDisplays.size()) && chestDisplays[static_cast<size_t>(index)])
        chestDisplays[static_cast<size_t>(index)]->ToggleActive();
}

void PopupLuckyWheel::ShowChestCompletionsSequentially(std::vector<LuckyWheelChestCompletion> list, size_t index) {
    // The end of the chain, reached after the last chest or at once for an empty list.
    if (index >= list.size()) {
        RefreshChests();
        UpdateUI();
        return;
    }
    // Copied out first, because the callback below takes the list with it.
    const LuckyWheelChestCompletion completion = list[index];
    ShowChestRewards(completion, [self = Ref<PopupLuckyWheel>(*this), list = std::move(list), index]() mutable {
        if (self) self->ShowChestCompletionsSequentially(std::move(list), index + 1);
    });
}

// Cards get their own popup first, and the other rewards follow when it is done. Each way through
// has to end in `next`, or the chests behind this one are never shown.
void PopupLuckyWheel::ShowChestRewards(const LuckyWheelChestCompletion& completion, Action next) {
    const Ref<CollectionController> cards = Controllers::Get<CollectionController>();
    if (completion.cardSessionDatas.empty() || !cards) {
        ShowChestRewardPopup(completion, std::move(next));
        return;
    }
    cards->ShowPreparedOpenCardPopup(completion.cardSessionDatas,
                                     [self = Ref<PopupLuckyWheel>(*this), completion, next = std::move(next)] {
                                         if (self) self->ShowChestRewardPopup(completion, next);
                                     });
}

void PopupLuckyWheel::ShowChestRewardPopup(const LuckyWheelChestCompletion& completion, Action next) {
    const std::vector<DataReward> shown = ChestRewardsShown(completion.chest);
    const Ref<PopupRewardItem> reveal = Screen<PopupRewardItem>();
    // With nothing to reveal the chain still goes on, so a chest that holds only cards does not
    // stop the next.
    if (shown.empty() || !reveal) {
        next();
        return;
    }
    reveal->SetResource(shown, {.isAura = true, .isCoinFly = true, .isChest = true, .skin = "1"})
        .AddCallBack([self = Ref<PopupLuckyWheel>(*this), next = std::move(next)] {
            if (!self) return;
            // The chests and the bar are brought up to date before the next chest's reward opens.
            self->RefreshChests();
            self->UpdateUI();
            next();
        })
        .Show();
}

void PopupLuckyWheel::PlayCheatChestFlow(int amount) {
    // With the popup closed or a spin under way, the EXP is added without animation; starting the
    // routine during a spin would cut that spin off.
    if (!IsShow() || !controller || isSpinning) {
        if (controller) controller->AddChestExpForCheat(amount);
        return;
    }
    spinRoutine.Stop();
    spinRoutine = StartRoutine(CoCheatChestFlow(amount));
}

}  // namespace Kavri
