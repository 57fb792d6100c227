/*
 * Runs the event's main popup with its notices and travelling reward badge, the panel that turns
 * leftover tickets into gold, the double ticket button and the reward track. The controller holds
 * the state; the refresh methods read it and rewrite the texts, set off by Observer events while a
 * popup is enabled. During the badge's trip isPlayingMilestoneRewardAnim keeps refreshes off the
 * reward labels, and MILESTONE_REWARD_ANIM_DONE tells the board that the trip has ended or was cut
 * short by closing. Once the event is finished, a refresh or the end of the trip opens the
 * leftover panel.
 */
#include "egg_craze/PopupEggCraze.h"

#include <algorithm>

#include "core/Kavri.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/EggCrazeGamePlayGroup.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/EggCrazeRewardProgress.h"
#include "egg_craze/TutorialEggCrazeController.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace Events = EventList::EggCraze;

namespace {

// Multiplies the scale of the badge's anchors on the way; the last leg ends at the badge's own
// cached scale instead.
constexpr float kBadgeTravelScale = 0.82f;
constexpr float kMessageSeconds = 2;

// Each caller here tests the result before using it, and a new one should do the same.
Ref<EggCrazeController> TheController() {
    return Controllers::Get<EggCrazeController>();
}

// An empty name switches the image off, so that the icon of an earlier reward is not left
// standing.
void SetIcon(const Ref<Image>& image, const std::string& icon) {
    if (!image) return;
    image->SetEnabled(!icon.empty());
    if (!icon.empty()) image->sprite = Sprite(icon);
}

}  // namespace

// ---- The popup

Ref<EggCrazeController> PopupEggCraze::Controller() const {
    return TheController();
}

void PopupEggCraze::OnCreate() {
    BasePopup::OnCreate();
    // Without a gauge imgProgress keeps what it had, which is why RefreshUi tests it before
    // filling.
    if (const Ref<kit::Gauge> gauge = progressBar->GetInChildren<kit::Gauge>(Search::IncludeInactive))
        imgProgress = gauge->fill;
    // Must come before ResetRewardMoveVisual at the end, which writes the cached scale back to the
    // badge.
    CacheRewardMoveState();
    if (!gamePlayGroup) gamePlayGroup = GetNode().GetInChildren<EggCrazeGamePlayGroup>(Search::IncludeInactive);
    // Handed over only after the board has been looked up, or the tutorial would be given an empty
    // one.
    tutorialEggCrazeController->board = gamePlayGroup;
    tutorialEggCrazeController->progress = progressBar;
    tutorialEggCrazeController->ticket = ticketPill;
    SetEvent(btnShowTut, [this] { OnClickShowTutorial(); });
    SetEvent(btnShowProgressReward, [this] { OnClickShowProgress(); });
    ResetRewardMoveVisual();
}

void PopupEggCraze::Show() {
    // The controller hears of the opening first, so that the refresh shows the state it leaves
    // behind. The tutorial starts last, when the popup it guides through is up.
    if (const Ref<EggCrazeController> controller = Controller()) controller->OnPopupShown();
    RefreshUi();
    BasePopup::Show();
    if (tutorialEggCrazeController) tutorialEggCrazeController->Show();
}

void PopupEggCraze::Hide() {
    BasePopup::Hide();
    if (Pool::HasRecord<EggCrazeSaveData>()) {
        EggCrazeSaveData& save = Pool::Get<EggCrazeSaveData>();
        // Any unfinished step, 0 included, becomes 8: a player who closes at step 3 comes back
        // with the guided steps behind them, but isInTutorial stays true until 100 is written.
        if (save.tutorialShownStep < EggCrazeSaveData::kTutorialDone)
            save.tutorialShownStep = EggCrazeSaveData::kTutorialLeft;
    }
    // Sent after the step is written, so that listeners read the new one.
    Observer::Notify(Events::UPDATE_UI);
}

void PopupEggCraze::OnEnable() {
    CacheRewardMoveState();
    ResetRewardMoveVisual();
    // Each event added here has its removal in OnDisable under the same key. A new one needs both,
    // or it would go on calling a popup that is off.
    Observer::AddObserver(Events::UPDATE_UI, this, [this] { RefreshUi(); });
    Observer::AddObserver(Events::UPDATE_TICKET, this, [this] { RefreshTicketCount(); });
    Observer::AddObserver(Events::SHOW_NOT_ENOUGH_TICKET, this, [this] { ShowNotEnoughTicketNotification(); });
    Observer::AddObserver(Events::SHOW_NOTIFICATION, this,
                          [this](const Observer::Data& payload) { ShowCustomNotification(payload); });
    Observer::AddObserver(Events::PLAY_MILESTONE_REWARD_ANIM, this,
                          [this](const Observer::Data& payload) { PlayMilestoneRewardAnim(payload); });
}

void PopupEggCraze::OnDisable() {
    Observer::RemoveObserver(Events::UPDATE_UI, this);
    Observer::RemoveObserver(Events::UPDATE_TICKET, this);
    Observer::RemoveObserver(Events::SHOW_NOT_ENOUGH_TICKET, this);
    Observer::RemoveObserver(Events::SHOW_NOTIFICATION, this);
    Observer::RemoveObserver(Events::PLAY_MILESTONE_REWARD_ANIM, this);
    StopNotiRoutine();
    KillNotiTween();
    KillTweens(*notiFinised);
    notiFinised->SetScale(1);
    // Read before StopRewardAnimRoutine, which clears the flag.
    const bool wasAnimating = isPlayingMilestoneRewardAnim;
    StopRewardAnimRoutine();
    // Hide also runs the callback that the panel was opened with, if there is one.
    if (uiEggCrazeReward && uiEggCrazeReward->IsShowing()) uiEggCrazeReward->Hide();
    ResetRewardMoveVisual();
    // The board waits for the animation's end: it must not wait for one that will never come.
    if (wasAnimating) Observer::Notify(Events::MILESTONE_REWARD_ANIM_DONE);
}

void PopupEggCraze::OnUpdate(float /*delta*/) {
    if (IsShow()) UpdateTimeText();
}

void PopupEggCraze::UpdateTimeText() {
    if (const Ref<EggCrazeController> controller = Controller()) txtTime->SetText(controller->GetTimeRemainText());
}

// Gives the controller's running count, which is kept apart from the saved ticketCount.
int PopupEggCraze::GetTicketCountForUi() const {
    const Ref<EggCrazeController> controller = TheController();
    return controller ? controller->runtimeTicket : 0;
}

void PopupEggCraze::RefreshUi() {
    const Ref<EggCrazeController> controller = Controller();
    if (!controller) return;
    imgRewardLabel->SetEnabled(true);
    finshedTxt->SetActive(false);
    glow->SetActive(false);
    // A timed message is left alone here; CoNotification clears it when its time is up.
    if (!isShowingTemporaryNotEnoughMessage) {
        txtNoti->SetText({});
        notiGroup->SetActive(false);
    }
    const EggCrazeUiState state = controller->GetUiState();
    RefreshTicketCountText(controller->runtimeTicket);
    // Does more than write text: on a finished event it can also show the finished notice and open
    // the leftover tickets' panel.
    RefreshNotificationText();
    // While the badge travels these labels belong to CoMilestoneRewardAnim, which still shows the
    // completed reward although the state has moved on to the next.
    if (!isPlayingMilestoneRewardAnim) {
        if (state.previewReward) {
            txtRewardLabel->SetText(fmt::format("Reward {}", state.currentMilestoneId));
            txtRewardCount->SetText(EggCrazeRewardHelper::FormatAmount(state.previewReward));
            SetIcon(imgRewardLabel, EggCrazeRewardHelper::GetIcon(controller->eggCrazeConfig(), *state.previewReward));
        } else {
            finshedTxt->SetActive(true);
            txtRewardLabel->SetText("Finished");
            txtRewardCount->SetText({});
            imgRewardLabel->SetEnabled(false);
        }
        imgOldRewardLabel->GetNode().SetActive(false);
    }
    if (imgProgress) imgProgress->fillAmount = std::clamp(state.progress, 0.0f, 1.0f);
    txtTime->SetText(state.statusText);
}

void PopupEggCraze::RefreshTicketCount() {
    RefreshTicketCountText(GetTicketCountForUi());
    RefreshNotificationText();
}

void PopupEggCraze::RefreshTicketCountText(int count) {
    txtTicketCount->SetText(std::to_string(count));
}

void PopupEggCraze::CacheRewardMoveState() {
    // Read once only. OnEnable asks again on each opening, and a second reading could take a scale
    // set by the animation for the badge's resting one.
    if (hasCachedRewardMoveState) return;
    cachedRewardMoveScale = rewardMove->Scale().x;
    hasCachedRewardMoveState = true;
}

void PopupEggCraze::KillNotiTween() {
    KillTweens(*notiGroup);
}

void PopupEggCraze::RefreshNotificationText() {
    // Read before the notice is switched off below, so that a refresh of a notice already standing
    // does not pop it in again.
    const bool wasFinishedShown = notiFinised->IsActiveSelf();
    notiFinised->SetActive(false);
    const Ref<EggCrazeController> controller = Controller();
    if (controller && controller->IsFinishedEarly()) {
        if (gamePlayGroup) gamePlayGroup->EnsureCompletedGameplayVisible();
        // The finished notice takes over from a timed message: its timer, flag and tween are all
        // ended, so that nothing of it comes back later.
        StopNotiRoutine();
        isShowingTemporaryNotEnoughMessage = false;
        KillNotiTween();
        notiGroup->SetActive(false);
        // The notice stands where the last balls fly and the badge travels: it waits for both to end, then pops in.
        const bool isClosingLastMilestone =
            isPlayingMilestoneRewardAnim || (gamePlayGroup && gamePlayGroup->IsPlayingEggFlyToBasketSequence());
        if (!isClosingLastMilestone) {
            notiFinised->SetActive(true);
            if (!wasFinishedShown && IsShow()) {
                KillTweens(*notiFinised);
                notiFinised->SetScale(0);
                Tween(*notiFinised).ScaleTo(1, 0.25f).Ease(Ease::OutBack);
            }
        }
        // Runs on each refresh of a finished event. The tests inside keep it from opening a second
        // panel, or one without tickets.
        TryShowRemainingTicketReward({});
        return;
    }
    if (!isShowingTemporaryNotEnoughMessage) {
        txtNoti->SetText({});
        notiGroup->SetActive(false);
    }
}

void PopupEggCraze::ShowNotEnoughTicketNotification() {
    if (const Ref<PopupGetTickets> popup = Screen<PopupGetTickets>()) popup->Show();
}

void PopupEggCraze::ShowCustomNotification(const Observer::Data& payload) {
    const std::string text = payload.empty() ? std::string() : payload.front().AsString();
    if (text.empty()) return;
    isShowingTemporaryNotEnoughMessage = true;
    // A new message replaces the one on show. Without stopping the old routine, its timer would
    // close the new message early.
    StopNotiRoutine();
    KillNotiTween();
    txtNoti->SetText(text);
    notiGroup->SetActive(true);
    notiGroup->SetScale(0);
    Tween(*notiGroup).ScaleTo(1, 0.2f).Ease(Ease::OutBack);
    notEnoughTicketRoutine = StartRoutine(CoNotification(kMessageSeconds));
}

Routine PopupEggCraze::CoNotification(float seconds) {
    co_await Seconds(seconds);
    KillNotiTween();
    co_await Tween(*notiGroup).ScaleTo(0, 0.15f).Ease(Ease::InBack);
    // Lowered before the refresh, which empties the text and hides the group only while the flag
    // is down.
    isShowingTemporaryNotEnoughMessage = false;
    notiGroup->SetScale(1);
    // Let go before the refresh: on a finished event that calls StopNotiRoutine, which would
    // otherwise stop the routine that is running this very line.
    notEnoughTicketRoutine = {};
    RefreshNotificationText();
}

void PopupEggCraze::StopNotiRoutine() {
    notEnoughTicketRoutine.Stop();
    notEnoughTicketRoutine = {};
}

void PopupEggCraze::PlaySmokeInRewardAt(Vec2 position) {
    if (!fxSmokeInReward) return;
    fxSmokeInReward->GetNode().SetPosition(position);
    fxSmokeInReward->Play();
}

void PopupEggCraze::OnClickShowTutorial() {
    if (const Ref<TutorialEggCraze> help = Screen<TutorialEggCraze>()) help->Show();
}

void PopupEggCraze::OnClickShowProgress() {
    if (const Ref<UIEggCrazeRewardProgress> track = Screen<UIEggCrazeRewardProgress>()) track->Show();
}

// ---- The reward's badge

void PopupEggCraze::ResetRewardMoveVisual() {
    // The tweens go first, or one still running would pull the badge away from its resting place
    // again. The scale must have been cached by then.
    KillTweens(*rewardMove);
    rewardMove->SetLocalPosition(Vec2(rewardTargetMovePos->LocalPosition()));
    rewardMove->SetScale(cachedRewardMoveScale);
    imgOldRewardLabel->GetNode().SetScale(1);
    imgOldRewardLabel->GetNode().SetActive(false);
    txtOldRewardCount->GetNode().SetActive(false);
}

// Ends the animation without telling the board. OnDisable sends MILESTONE_REWARD_ANIM_DONE itself,
// and when one animation replaces another, the new one sends it at its own end.
void PopupEggCraze::StopRewardAnimRoutine() {
    rewardAnimRoutine.Stop();
    rewardAnimRoutine = {};
    KillTweens(*rewardMove);
    KillTweens(imgOldRewardLabel->GetNode());
    imgOldRewardLabel->GetNode().SetScale(1);
    imgOldRewardLabel->GetNode().SetActive(false);
    isPlayingMilestoneRewardAnim = false;
    ResetRewardMoveVisual();
}

void PopupEggCraze::PlayMilestoneRewardAnim(const Observer::Data& payload) {
    // The payload holds the completed reward, then whether the event is completed, then whether
    // the balls' flight is over. Entries that are missing count as no reward and as false.
    std::optional<Reward> completed;
    if (!payload.empty() && payload[0].HasValue()) completed = payload[0].As<Reward>();
    const bool isEventCompleted = payload.size() > 1 && payload[1].AsBool();
    const bool isFlightFinished = payload.size() > 2 && payload[2].AsBool();
    StopRewardAnimRoutine();
    rewardAnimRoutine = StartRoutine(CoMilestoneRewardAnim(completed, isEventCompleted, isFlightFinished));
}

// Both tweens run side by side for the same time, so one wait of that length covers them.
Routine PopupEggCraze::CoMoveBadge(Ref<Node> anchor, float seconds, Ease position, Ease scale) {
    Tween(*rewardMove).MoveLocalTo(anchor->LocalPosition(), seconds).Ease(position);
    Tween(*rewardMove).ScaleTo(anchor->Scale() * kBadgeTravelScale, seconds).Ease(scale);
    co_await RealSeconds(seconds);
}

Routine PopupEggCraze::CoMilestoneRewardAnim(std::optional<Reward> completed, bool isEventCompleted,
                                             bool isFlightFinished) {
    const Ref<EggCrazeController> controller = Controller();
    if (!controller) co_return;
    isPlayingMilestoneRewardAnim = true;
    const EggCrazeConfig& config = controller->eggCrazeConfig();
    // Taken once, at the start, and used to the end, so that the labels stay consistent through
    // all the waits below.
    const EggCrazeUiState state = controller->GetUiState();
    const std::optional<Reward>& next = state.previewReward;
    const std::string oldIcon = completed ? EggCrazeRewardHelper::GetIcon(config, *completed) : std::string();
    const std::string newIcon = next ? EggCrazeRewardHelper::GetIcon(config, *next) : std::string();
    // The state is already on the next milestone: with 3 just completed and 4 next, the id is 4
    // and the label reads "Reward 3". After the last one there is no next reward, and the id is
    // used as it is. The number never falls below 1.
    const int completedNumber = std::max(1, next ? state.currentMilestoneId - 1 : state.currentMilestoneId);

    finshedTxt->SetActive(false);
    KillTweens(imgOldRewardLabel->GetNode());
    imgOldRewardLabel->GetNode().SetActive(true);
    imgOldRewardLabel->GetNode().SetScale(1);
    // Both images and both counts go back to the completed reward, as the next one may be revealed
    // only after the badge has landed.
    SetIcon(imgOldRewardLabel, oldIcon);
    SetIcon(imgRewardLabel, oldIcon);
    imgRewardLabel->GetNode().SetScale(1);
    txtOldRewardCount->SetText(EggCrazeRewardHelper::FormatAmount(completed));
    txtRewardCount->SetText(EggCrazeRewardHelper::FormatAmount(completed));
    txtRewardLabel->SetText(fmt::format("Reward {}", completedNumber));
    rewardMove->SetLocalPosition(Vec2(rewardStartMovePos->LocalPosition()));
    rewardMove->SetScale(rewardStartMovePos->Scale() * kBadgeTravelScale);
    glow->SetActive(true);

    // The badge lands after 2.5 seconds: 0.5 up, 0.5 waiting, 0.45 to the second stop, 0.6
    // waiting, and 0.45 home.
    co_await StartRoutine(CoMoveBadge(rewardUpMovePos, 0.5f, Ease::InOutSine, Ease::OutCubic));
    co_await RealSeconds(0.5f);
    co_await StartRoutine(CoMoveBadge(rewardDelayMovePos, 0.45f, Ease::InOutSine, Ease::InOutSine));
    co_await RealSeconds(0.6f);
    // Not a CoMoveBadge, as this leg ends at the badge's own resting scale and not at the anchor's
    // reduced one.
    Tween(*rewardMove).MoveLocalTo(rewardTargetMovePos->LocalPosition(), 0.45f).Ease(Ease::OutCubic);
    Tween(*rewardMove).ScaleTo(Vec3(cachedRewardMoveScale), 0.45f).Ease(Ease::OutBack);
    co_await RealSeconds(0.45f);
    fxStar->Play();
    if (gamePlayGroup) gamePlayGroup->PlayRewardHolderImpact();
    glow->SetScale(0.8f);
    Tween(*glow).ScaleTo(1.2f, 0.2f).Ease(Ease::OutQuad);
    co_await RealSeconds(0.2f + 0.3f);
    // Skipped when no reward follows or it has no icon; the labels below are then changed without
    // the pop.
    if (!newIcon.empty()) {
        SetIcon(imgOldRewardLabel, newIcon);
        imgOldRewardLabel->GetNode().SetScale(0);
        txtOldRewardCount->SetText(EggCrazeRewardHelper::FormatAmount(next));
        Tween(imgOldRewardLabel->GetNode()).ScaleTo(1, 0.22f).Ease(Ease::OutBack);
        co_await RealSeconds(0.22f);
    }
    // Written under the old image, which is hidden only after these labels carry the same reward,
    // so that no gap shows between the two.
    txtRewardLabel->SetText(next ? fmt::format("Reward {}", state.currentMilestoneId) : std::string("Finished"));
    txtRewardCount->SetText(EggCrazeRewardHelper::FormatAmount(next));
    SetIcon(imgRewardLabel, newIcon);
    imgOldRewardLabel->GetNode().SetActive(false);
    // Opened directly, because TryShowRemainingTicketReward refuses while this animation's flag is
    // up. If the balls are still flying, the panel is left to a later refresh.
    if (isEventCompleted && isFlightFinished) {
        if (uiEggCrazeReward) uiEggCrazeReward->Show(Reward{controller->GetTicketCount(), BonusDataReward::Gold}, {});
    } else if (uiEggCrazeReward && uiEggCrazeReward->IsShowing()) {
        uiEggCrazeReward->Hide();
    }
    // The flag must be down before RefreshUi at the end, or the refresh would skip the reward
    // labels.
    isPlayingMilestoneRewardAnim = false;
    ResetRewardMoveVisual();
    // Let go before the event is sent: a listener that asks for another animation would otherwise
    // stop this routine while it is still running.
    rewardAnimRoutine = {};
    Observer::Notify(Events::MILESTONE_REWARD_ANIM_DONE);
    glow->SetActive(false);
    RefreshUi();
}

// ---- Leftover tickets

void PopupEggCraze::TryShowRemainingTicketReward(Action onClosed) {
    const Ref<EggCrazeController> controller = Controller();
    // The panel waits for the badge's trip and for the balls' flight, and is not opened twice. On
    // a refusal here or below, `onClosed` is dropped without being called.
    if (!uiEggCrazeReward || !controller || isPlayingMilestoneRewardAnim || uiEggCrazeReward->IsShowing()) return;
    if (gamePlayGroup && gamePlayGroup->IsPlayingEggFlyToBasketSequence()) return;
    if (controller->GetTicketCount() <= 0) return;
    uiEggCrazeReward->Show(Reward{controller->GetTicketCount(), BonusDataReward::Gold}, [this, onClosed] {
        RefreshTicketCount();
        if (onClosed) onClosed();
    });
}

void UIEggCrazeReward::Show(const std::optional<Reward>& reward, Action closed) {
    const Ref<EggCrazeController> controller = TheController();
    // `reward` is tested for presence only; its amount is not read, as the count comes from the
    // controller.
    if (!controller || !reward) return;
    // Read before the conversion further down, and used for both texts: 14 tickets show as "x14"
    // on the ticket and on the coin.
    const int tickets = controller->GetTicketCount();
    if (tickets <= 0) return;
    // Stored only after the refusals above, so that a refused call leaves the callback of a panel
    // already open in place.
    onClosed = std::move(closed);
    KillTransitionSequence();
    GetNode().SetActive(true);
    txtCoinCount->SetText(fmt::format("x{}", tickets));
    txtEggTicketCount->SetText(fmt::format("x{}", tickets));
    confetti->Play();
    // Puts back the values that the transition starts from; without it a second showing would
    // begin where the first one ended.
    ResetState();
    PlayTicketToCoinAnim();
    // The gold is in the wallet before the coin shows.
    controller->ConvertRemainingTicketToCoin();
    // Sent after the conversion, so that the popup's counter is refreshed from what the conversion
    // leaves.
    Observer::Notify(Events::UPDATE_TICKET);
}

void UIEggCrazeReward::ResetState() {
    eggTicket->alpha = 1;
    eggTicket->SetScale(0);
    coin->alpha = 0;
    coin->SetScale(0.9f);
}

void UIEggCrazeReward::PlayTicketToCoinAnim() {
    // The ticket grows until 0.25 s, holds until 1.25 and fades until 1.5. The coin is inserted at
    // 1.35 and is full at 1.6, so the two cross for 0.15 s. A change to the ticket's times needs
    // the coin's start moved by hand.
    transitionSequence = Sequence(GetNode())
                             .Append(Tween(*eggTicket).ScaleTo(1, 0.25f).Ease(Ease::OutBack))
                             .Interval(1)
                             .Append(Tween(*eggTicket).FadeTo(0, 0.25f).Ease(Ease::InQuad))
                             .Insert(1.35f, Tween(*coin).FadeTo(1, 0.25f).Ease(Ease::OutQuad))
                             .Insert(1.35f, Tween(*coin).ScaleTo(1, 0.25f).Ease(Ease::OutBack));
}

void UIEggCrazeReward::KillTransitionSequence() {
    if (transitionSequence.IsActive()) transitionSequence.Kill();
}

void UIEggCrazeReward::OnCreate() {
    // Any press on the panel takes it away.
    SetEvent(btnContinue, [this] { Hide(); });
}

void UIEggCrazeReward::Hide() {
    // The player may press in the middle of the transition, so it is ended before the panel goes.
    KillTransitionSequence();
    GetNode().SetActive(false);
    // Moved out and cleared before the call: the callback refreshes the popup, which may open this
    // panel again and store a new callback, and that one must not be wiped.
    Action closed = std::move(onClosed);
    onClosed = {};
    if (closed) closed();
}

// ---- Double tickets

void ButtonDoubleTicket::OnCreate() {
    SetEvent(btnDoubleTicket, [this] { OnClickDoubleTicket(); });
}

void ButtonDoubleTicket::OnClickDoubleTicket() {
    const Ref<EggCrazeController> controller = TheController();
    // While double tickets are running a tap does nothing, so the offer cannot be taken a second
    // time from here.
    if (!controller || controller->IsDoubleTicketActive()) return;
    if (const Ref<PopupDoubleTickets> popup = controller->popupDoubleTickets()) popup->Show();
}

std::string ButtonDoubleTicket::FormatRemainingTime(base::TimeSpan span) {
    // The total minutes are used, so a span over an hour does not wrap: 62 minutes and 5 seconds
    // read "62m05s".
    return fmt::format("{}m{:02}s", static_cast<int>(span.TotalMinutes()), span.Seconds());
}

void ButtonDoubleTicket::OnUpdate(float /*delta*/) {
    const Ref<EggCrazeController> controller = TheController();
    // While they are off the button reads "Active", as an invitation to turn them on.
    if (controller && controller->IsDoubleTicketActive()) {
        txtTimer->SetText(FormatRemainingTime(controller->GetDoubleTicketRemainingTime()));
    } else {
        txtTimer->SetText("Active");
    }
}

// ---- The reward track

void ItemRewardProgress::SetState(const Ref<Node>& target, bool active) {
    if (target) target->SetActive(active);
}

void ItemRewardProgress::Setup(const EggCrazeMilestoneData* milestone, bool isCurrentMilestone,
                               bool isCompletedMilestone, const std::string& rewardIcon) {
    if (!milestone) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    // Completed is decided first and hides the lock whatever the other flag says, so a finished
    // row may come in marked as current too.
    SetState(tick, isCompletedMilestone);
    SetState(imgRewardIcon->GetNode(), !isCompletedMilestone);
    SetState(lockGroup, !isCompletedMilestone && !isCurrentMilestone);
    SetState(canInteractGroup, isCompletedMilestone);
    SetState(disInteractGroup, !isCompletedMilestone);
    for (const Ref<Text>& text : txtProgresss) text->SetText(fmt::format("Reward {}", milestone->milestoneId));
    const std::string amount = EggCrazeRewardHelper::FormatAmount(milestone->reward);
    // Gold has a text of its own with the bare number; other rewards use the formatted amount.
    // Both are filled, and only the fitting one is shown.
    const bool isGold = milestone->reward.typeReward == BonusDataReward::Gold;
    txtGoldRewardAmount->SetText(std::to_string(milestone->reward.rewardAmount));
    txtRewardAmount->SetText(amount);
    SetState(txtGoldRewardAmount->GetNode(), isGold);
    SetState(txtRewardAmount->GetNode(), !isGold);
    SetIcon(imgRewardIcon, rewardIcon);
}

void UIEggCrazeRewardProgress::OnCreate() {
    BasePopup::OnCreate();
    RefreshUi();
}

void UIEggCrazeRewardProgress::OnEnable() {
    Observer::AddObserver(Events::UPDATE_UI, this, [this] { RefreshUi(); });
    RefreshUi();
}

void UIEggCrazeRewardProgress::OnDisable() {
    Observer::RemoveObserver(Events::UPDATE_UI, this);
    autoScrollRoutine.Stop();
}

void UIEggCrazeRewardProgress::SetAllItemsActive(bool active) {
    for (const Ref<ItemRewardProgress>& item : itemRewardProgresses) item->GetNode().SetActive(active);
}

void UIEggCrazeRewardProgress::ReverseList() {
    std::ranges::reverse(itemRewardProgresses);
}

std::string UIEggCrazeRewardProgress::GetRewardSprite(const Reward& reward) const {
    const Ref<EggCrazeController> controller = TheController();
    return controller ? EggCrazeRewardHelper::GetIcon(controller->eggCrazeConfig(), reward) : std::string();
}

void UIEggCrazeRewardProgress::RefreshUi() {
    const Ref<EggCrazeController> controller = TheController();
    // The record is tested before the controller is asked for its save data; without it the whole
    // track is hidden.
    if (!controller || !Pool::HasRecord<EggCrazeSaveData>()) {
        SetAllItemsActive(false);
        return;
    }
    const EggCrazeConfig& config = controller->eggCrazeConfig();
    const int n = config.MilestoneCount();
    // The index may equal the number of milestones, which is the finished event: each row then
    // comes out ticked.
    const int c = std::clamp(controller->eggCrazeSaveData().currentMilestoneIndex, 0, n);
    for (int i = 0; i < static_cast<int>(itemRewardProgresses.size()); ++i) {
        const Ref<ItemRewardProgress>& item = itemRewardProgresses[static_cast<size_t>(i)];
        // Rows beyond the config are hidden: with 12 milestones, row 12 and those after it.
        if (i >= n) {
            item->GetNode().SetActive(false);
            continue;
        }
        const EggCrazeMilestoneData& milestone = config.milestones[static_cast<size_t>(i)];
        // For index 4, rows 0 to 3 get both flags and show as completed, row 4 gets only the first
        // and shows as current, and row 5 gets neither and is locked.
        item->Setup(&milestone, c >= i, i < c, GetRewardSprite(milestone.reward));
    }
    AutoScrollToCurrentMilestone(c, n);
}

void UIEggCrazeRewardProgress::AutoScrollToCurrentMilestone(int index, int count) {
    if (!GetNode().IsActiveInTree() || !scrollRect || count <= 0) return;
    // A refresh may come while an earlier scroll still waits for its frame; the newer one replaces
    // it. A finished event passes an index equal to the count, which is held to the last row.
    autoScrollRoutine.Stop();
    autoScrollRoutine = StartRoutine(CoAutoScrollToItem(std::clamp(index, 0, count - 1)));
}

Routine UIEggCrazeRewardProgress::CoAutoScrollToItem(int index) {
    // The rows have just been switched on or off, so a frame is let pass and the layout rebuilt
    // before anything is measured; the old sizes would give a wrong offset.
    co_await NextFrame();
    RebuildLayout(*content);
    const float max = scrollRect->MaxOffset();
    // A maximum of 0 means that the content fits the view, so there is nothing to scroll.
    if (max > 0 && index < static_cast<int>(itemRewardProgresses.size())) {
        const Node& row = itemRewardProgresses[static_cast<size_t>(index)]->GetNode();
        // From the content's top to the row's centre, less half the view, as the offset from the top.
        const float rowFromTop = content->Size().y * (1 - content->Pivot().y) - row.LocalPosition().y;
        const float view = scrollRect->GetNode().Size().y;
        // For content 3000 high with its pivot at 0.5 and a row at y 300, the row lies 1200 from
        // the top, and a view of 1000 gives an offset of 700. Rows near either end are held at 0
        // or at the maximum, and so do not reach the middle.
        scrollRect->SetOffset(std::clamp(rowFromTop - view / 2, 0.0f, max));
    }
    autoScrollRoutine = {};
}

void UIEggCrazeRewardProgress::Hide() {
    BasePopup::Hide();
    if (!Pool::HasRecord<EggCrazeSaveData>()) return;
    EggCrazeSaveData& save = Pool::Get<EggCrazeSaveData>();
    // Closing the track is what ends step 4 of the tutorial; at other steps it changes nothing.
    // The step is saved before ShowTicket is called, so that the tutorial goes on from 5.
    if (save.tutorialShownStep == 4) {
        save.tutorialShownStep = 5;
        if (const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>())
            if (popup->tutorialEggCrazeController) popup->tutorialEggCrazeController->ShowTicket(true);
    }
}

}  // namespace Kavri
