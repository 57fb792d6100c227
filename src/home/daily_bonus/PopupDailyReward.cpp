/*
 * Takes the popup from the choice of a card to the claim. A tap runs the card's SelectReward,
 * whose callback draws the reward, fills all the cards and starts the routine that opens the rest.
 * That routine then hides the popup, leaving the grant to the home screen in version 1, or claims
 * here and offers the double. On a day already claimed, Show darkens the cards and counts down to
 * midnight instead. A count of hides lets waiting routines notice each close.
 */
#include "home/daily_bonus/PopupDailyReward.h"

#include <cmath>

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/CurrencyFormat.h"
#include "core/util/RandomHelper.h"
#include "core/util/Utils.h"
#include "engine/particles/Particles.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/daily_bonus/DailyBonusRules.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "home/main/ScreenMain.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

constexpr float kSelectedDelay = 0.2f;
constexpr double kShakeEvery = 2;
constexpr double kFirstReveal = 1;
constexpr double kRevealLinger = 2;
constexpr int kDoubled = 2;

void RefreshHomeIcons() {
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateButtonsState();
}

void PlayClip(const AudioClip& clip) {
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip);
}

}  // namespace

void RewardItem::Init() {
    rewardButton->SetInteractable(true);
    OnTap(rewardButton, this, [this] { SelectReward(); });
    ResetState();
}

void RewardItem::Disable() {
    ResetState();
    // ResetState has just lit the card and made its button tappable, so these two calls must come
    // after it.
    ActiveDarkLayer(true);
    rewardButton->SetInteractable(false);
}

void RewardItem::ResetState() {
    isOpened = false;
    SetActive(selectedEffect, false);
    SetActive(openedObject, false);
    rewardButton->SetInteractable(true);
    ActiveDarkLayer(false);
    anim->SetAnimation(idleAnim, true);
}

void RewardItem::OpenReward() {
    isOpened = true;
    rewardButton->SetInteractable(false);
    SetActive(openedObject, true);
    kit::PopIn(*openedObject);
    anim->SetAnimation(openAnim, false);
}

void RewardItem::InitializeReward(const RewardData& reward) {
    currentReward = reward;
    rewardIcon->sprite = reward.Icon;
    rewardText->SetText(reward.Type == ResourceType::UnlimitedLive ? ConvertTimeFromSecond(reward.Amount)
                                                                   : fmt::format("x{0}", reward.Amount));
}

void RewardItem::ActiveDarkLayer(bool isOn) {
    SetActive(darkLayer, isOn);
}

void RewardItem::ShakeAnim() {
    // A return to idle still pending from an earlier shake would cut this one short.
    delayTween.Kill();
    anim->SetAnimation(idleAnimShake, true);
    delayTween = After(this, kShakeSeconds, [this] { anim->SetAnimation(idleAnim, true); }).RealTime();
}

void RewardItem::LockClickItem() {
    rewardButton->SetInteractable(false);
}

// Cancels the pending return to idle, which could otherwise replace the opening animation of a
// card that was shaking when the choice was made.
void RewardItem::StopAnimShake() {
    delayTween.Kill();
}

void RewardItem::OnDestroy() {
    // The pending callback uses this card, so it must not outlive it.
    delayTween.Kill();
}

void RewardItem::SelectReward() {
    if (isOpened) return;
    delayTween.Kill();
    PlayClip(Config().soundConfig->sfx_open_gift);
    // Draws this card's reward and locks all the cards, so it has to run before OpenReward shows
    // the contents.
    if (onSelect) onSelect();
    PlayClip(Config().soundConfig->GetDailyBonusOpenBox());
    if (vfxChoosed) vfxChoosed->Play();
    After(this, kSelectedDelay, [this] { SetActive(selectedEffect, true); });
    OpenReward();
}

void PopupDailyReward::OnCreate() {
    BasePopup::OnCreate();
    for (const Ref<RewardItem>& card : rewardItems) {
        // The lambda holds its own Ref, as the loop's variable is gone by the time of a tap.
        card->onSelect = [this, card = Ref<RewardItem>(card)] {
            if (card) GenerateDailyRewards(*card);
        };
    }
}

PopupDailyReward& PopupDailyReward::AddCallBack(Action action) {
    hideDone = std::move(action);
    return *this;
}

void PopupDailyReward::Show() {
    BasePopup::Show();
    // The state left by the previous show is put back before the claimed check. That check reads
    // the flag as it stands and does not run the daily reset.
    isSelecting = true;
    m_IsChosen = false;
    btnClose->SetInteractable(true);
    isOpened = false;
    timeValue = 0;
    SetActive(txtTime->GetNode(), false);
    SetActive(txtDescription, true);
    if (PlayerPart<DailyBonusRecord>().rewardClaimed) {
        // No card has been opened here; the flag is set to keep OnUpdate from shaking the darkened
        // cards.
        isOpened = true;
        SetActive(txtDescription, false);
        SetActive(txtTime->GetNode(), true);
        for (const Ref<RewardItem>& card : rewardItems) card->Disable();
        // Seconds left until midnight: at 22:30:00, 81000 seconds into the day, 5400 remain.
        timeValue = 86400 - Time::Now().TimeOfDay().TotalSeconds();
        ShowTimeLeft();
        return;
    }
    for (const Ref<RewardItem>& card : rewardItems) card->Init();
}

engine::Wait PopupDailyReward::Hidden() const {
    // The count is taken when the wait is made, so call this after Show. With 3 hides so far, the
    // wait ends at the fourth, even if the popup has been shown again by the time it is tested.
    return engine::Until([this, before = m_Hides] { return m_Hides > before; });
}

void PopupDailyReward::Hide() {
    ++m_Hides;
    BasePopup::Hide();
    // Moved out and cleared before the call, so that it runs once and a new callback set from
    // inside it is not wiped.
    Action done = std::move(hideDone);
    hideDone = {};
    if (done) done();
    isSelecting = false;
}

void PopupDailyReward::ShowTimeLeft() {
    txtTime->SetText("Next reward is in\n" + CurrencyFormat::FormatClock(static_cast<int>(std::ceil(timeValue))));
}

void PopupDailyReward::OnUpdate(float delta) {
    if (!IsShow()) return;
    // Below 0 a random card shakes and the wait restarts at 2 seconds. With no cards the value
    // stays below 0 and this block stops running.
    if (shakeAnimDelayTime >= 0 && !isOpened) {
        shakeAnimDelayTime -= delta;
        if (shakeAnimDelayTime < 0 && !rewardItems.empty()) {
            rewardItems[RandomHelper::Range(0, static_cast<int>(rewardItems.size()))]->ShakeAnim();
            shakeAnimDelayTime = kShakeEvery;
        }
    }
    // Above 0 only after a show on a claimed day, so the countdown never closes a popup whose card
    // is still to be chosen.
    if (timeValue > 0) {
        timeValue -= delta;
        if (timeValue <= 0) {
            // Midnight: the next day's bonus is due, and the icon says so.
            timeValue = 0;
            RefreshHomeIcons();
            Hide();
            return;
        }
        ShowTimeLeft();
    }
}

void PopupDailyReward::GenerateDailyRewards(RewardItem& chosen) {
    isOpened = true;
    // The button stays off from the draw until the routine's end, so the player cannot use it to
    // leave between the draw and the grant.
    btnClose->SetInteractable(false);
    for (const Ref<RewardItem>& card : rewardItems) {
        card->StopAnimShake();
        card->LockClickItem();
    }
    const DailyRewardConfig& config = Authored<DailyRewardConfig>();
    const std::vector<RewardByStreak>& rows = config.lstDataReward();
    const Ref<GamePlayGroup> play = GamePlay();
    mainReward =
        DailyBonusRules::GenerateRandomRewardByProbability(rows, config, play ? play->indexDataRewardDailyCheat : 0);
    // Found by identity, since two cards may hold equal rewards. The index decides where the drawn
    // reward goes and which card stays lit.
    const auto chosenAt =
        std::ranges::find_if(rewardItems, [&](const Ref<RewardItem>& card) { return card.Get() == &chosen; });
    const int chosenIndex = static_cast<int>(chosenAt - rewardItems.begin());
    generatedRewards =
        DailyBonusRules::GenerateDailyRewards(mainReward, DailyBonusRules::GetAllPossibleRewards(rows, config),
                                              static_cast<int>(rewardItems.size()), chosenIndex);
    for (size_t k = 0; k < rewardItems.size() && k < generatedRewards.size(); ++k) {
        rewardItems[k]->InitializeReward(generatedRewards[k]);
        rewardItems[k]->SetActive(true);
        if (static_cast<int>(k) != chosenIndex) rewardItems[k]->ActiveDarkLayer(true);
    }
    // Set by Show and cleared by the first choice, so one show starts the opening routine only
    // once.
    if (!isSelecting) return;
    isSelecting = false;
    // Hide leaves this set, because the home step asks for it after the popup has hidden, to know
    // whether there is a reward to grant.
    m_IsChosen = true;
    if (confettiParticles) confettiParticles->Play();
    StartRoutine(OpenRemainingRewards());
}

Routine PopupDailyReward::OpenRemainingRewards() {
    co_await Seconds(kFirstReveal);
    for (const Ref<RewardItem>& card : rewardItems) {
        // The chosen card has already opened itself in SelectReward; opening it again would replay
        // its animation.
        if (!card->IsOpened()) card->OpenReward();
    }
    co_await Seconds(kRevealLinger);
    if (Game().dailyRewardVer == 1) {
        // The home screen grants what was drawn, and offers the double, as this hides.
        Hide();
    } else {
        btnClose->SetInteractable(true);
        // A copy for the double's callback, which can run after this routine has ended and
        // mainReward has changed.
        const RewardData reward = mainReward;
        // Claimed before the double is offered, so the gift is kept if the player turns the offer
        // down.
        OnClaim(reward.Type, reward.Amount, true);
        Screen<PopupRewardItem_SRAx2>()
            ->SetResource({DataReward(reward.Type, reward.Amount)}, true, true, kDoubled)
            .AddCallBack([this] { Hide(); })
            .AddX2CallBack([reward] {
                IDataExt::Services()->PushEvent(TrackingEvent::SRApostition("daily_bonus"));
                // Grants the single amount once more: 50 gold claimed free and 50 here make the
                // doubled 100.
                OnClaim(reward.Type, reward.Amount, false);
            })
            .Show();
    }
    RefreshHomeIcons();
}

// Marks the day claimed, adds the resource and raises the save event last, so that it follows both
// changes. Without services only the tracking is skipped. `free` affects nothing but the source
// named in the gold event.
void PopupDailyReward::OnClaim(ResourceType type, int amount, bool free) {
    PlayerPart<DailyBonusRecord>().ClaimDailyReward();
    PlayerSecret& player = IDataExt::PlayerData();
    const Ref<ServicesController> services = IDataExt::Services();
    if (type == ResourceType::Gold) {
        if (services) services->PushEvent(TrackingEvent::GoldIn("daily_bonus", amount, free ? "Free" : "SRA"));
        player.hybridData.AddResource(ResourceType::Gold, amount, false);
    } else {
        player.hybridData.AddResource(type, amount, true);
    }
    if (services) services->PushEvent(TrackingEvent::ClaimDailyBonus(Utils::ToSnakeCase(base::EnumName(type))));
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Draws from the rows in use without the cheat row and logs the result. Nothing is claimed, but
// mainReward is overwritten.
void PopupDailyReward::TestRandom() {
    const DailyRewardConfig& config = Authored<DailyRewardConfig>();
    mainReward = DailyBonusRules::GenerateRandomRewardByProbability(config.lstDataReward(), config);
    base::LogError("{0} : {1}", base::EnumName(mainReward.Type), mainReward.Amount);
}

}  // namespace Kavri
