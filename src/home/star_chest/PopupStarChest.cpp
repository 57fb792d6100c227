/*
 * Runs the star chest's popup and its home icon: progress toward the current chest, the claim of
 * full chests and the way into the next level. A plain showing only fills the bar. OpenFullChests
 * also locks the buttons, waits for the bar, pays the wallet, hides the popup and waits for the
 * reveal to close. Stars and the current chest come from the controller and the player's record,
 * while m_Fills tells one filling of the bar from a later one. A tap on play goes from the inner
 * panel through onPlay to the popup's own Play.
 */
#include "home/star_chest/PopupStarChest.h"

#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/util/Utils.h"
#include "home/star_chest/OpenStarChest.h"
#include "home/star_chest/PopupRewardItem_StarChestVariant.h"
#include "home/star_chest/StarChestRecord.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/screen/Closed.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {
namespace {

constexpr float kCoverSeconds = 0.5f;

Ref<StarChestController> Controller() {
    return Controllers::Get<StarChestController>();
}

// ClaimRewards passes over any other type, without credit or event, though Reveal still lists it.
bool IsKeptByWallet(ResourceType type) {
    using enum ResourceType;
    return type == Gold || type == Undo || type == Shuffle || type == AddTube || type == Key;
}

}  // namespace

void PopupStarChest_Main_RewardPreview::OnCreate() {
    OnTap(btnMain, this, [this] { SetActive(objBubble, !objBubble->IsActiveSelf()); });
}

void PopupStarChest_Main_RewardPreview::Init(const std::vector<StarChest::Reward>& datas) {
    // The slots are fixed by the layout, so each one looks for its own type and hides when the
    // chest has none. The first match gives the count; a second entry of the same type would not
    // be added to it.
    for (const Ref<PopupStarChest_Main_RewardPreview_Reward>& slot : rewards) {
        const auto reward = std::ranges::find(datas, slot->Type(), &StarChest::Reward::type);
        slot->SetActive(reward != datas.end());
        if (reward != datas.end()) slot->txtValue->SetText(fmt::format("x{0}", reward->count));
    }
    SetActive(objBubble, false);
}

void PopupStarChest_Main::OnCreate() {
    SetEvent(btnPlay, [this] { Play(); });
}

void PopupStarChest_Main::Init(int current, int required, const std::vector<StarChest::Reward>& rewards, int level,
                               Action onPlayAction, Action onAnimCompleted) {
    rewardPreview->Init(rewards);
    onPlay = std::move(onPlayAction);
    txtProgress->SetText(fmt::format("{0}/{1}", current, required));
    // The bar stops at full while the text keeps the true count: 30 stars toward 20 read "30/20"
    // over a bar at 1.0. A requirement of zero is divided as 1.
    currentProgress = std::min(static_cast<float>(current) / static_cast<float>(std::max(required, 1)), 1.0f);
    // The earlier motion ends first, so that two of them never drive the bar at once.
    twnIncrease.Kill();
    sldProgress->SetValue(lastProgress);
    twnIncrease = sldProgress->AnimateTo(currentProgress, ANIM_INCREASE_DURATION).Ease(Ease::Linear);
    if (onAnimCompleted) twnIncrease.OnComplete(std::move(onAnimCompleted));
    // Stored at once, not when the motion ends, so the next opening starts from this target even
    // if the filling was cut short.
    lastProgress = currentProgress;
    txtLevel->SetText(fmt::format("Level {0}", level));
}

void PopupStarChest_Main::SetInteractable(bool val) {
    btnPlay->SetInteractable(val);
}

void PopupStarChest_Main::Play() {
    if (onPlay) onPlay();
}

void PopupStarChest::OnCreate() {
    BasePopup::OnCreate();
}

void PopupStarChest::Show(bool withRewards, Action onClose) {
    if (withRewards) {
        // The controller owns this routine, not the popup, which hides itself partway through.
        Controller()->StartRoutine(OpenFullChestsThen(std::move(onClose)));
        return;
    }
    BasePopup::Show();
    ShowProgress();
}

Routine PopupStarChest::OpenFullChestsThen(Action onClose) {
    co_await OpenFullChests();
    if (onClose) onClose();
}

Routine PopupStarChest::OpenFullChests() {
    BasePopup::Show();
    SetInteractable(false);
    const int fill = ShowProgress();
    // Should the caller go while the bar fills (the player left home by a tap), the popup is left with its buttons
    // working, and the chests wait for the next visit home.
    // The routine can also go with the popup itself, as the game shuts down: then there is nothing to give back.
    struct GiveBackTaps {
        Ref<PopupStarChest> popup;
        int fill;
        // This runs on every way out, a normal end included. The fill number keeps an overtaken
        // run from unlocking buttons that a later one has locked: the first run holds 1, the
        // second raises m_Fills to 2, and the first then leaves the buttons alone.
        ~GiveBackTaps() {
            if (popup && popup->main && popup->btnClose && fill == popup->m_Fills) popup->SetInteractable(true);
        }
    } giveBackTaps{Ref<PopupStarChest>(this), fill};
    co_await main->twnIncrease;
    // A later showing has taken over the bar and opens the chests itself: only its caller goes on.
    if (fill != m_Fills) co_await StopHere();

    SetInteractable(true);
    // The wallet is paid before the reveal, so that closing it early loses nothing.
    const ChestRewards opened = PayFullChests();
    Hide();
    co_await Closed(Reveal(opened));
}

ChestRewards PopupStarChest::PayFullChests() {
    // The stars are about to be spent, so the next filling starts from an empty bar and not from
    // the full one just shown.
    main->ResetLastValue();
    // Read before ClaimChest, which takes the opened chests' stars off the record; the events
    // report the count from before.
    const int starBeforeClaim = PlayerPart<StarChestRecord>().star;
    ChestRewards opened = Controller()->ClaimChest();
    ClaimRewards(opened, starBeforeClaim);
    return opened;
}

Ref<ScreenUI> PopupStarChest::Reveal(const ChestRewards& opened) {
    std::vector<DataReward> revealed;
    for (const auto& [type, amount] : opened) revealed.emplace_back(type, amount);
    const Ref<PopupRewardItem_StarChestVariant> reveal = Screen<PopupRewardItem_StarChestVariant>();
    reveal->SetResource(revealed, {.isAura = true, .isCoinFly = true, .isChest = false, .skin = "1"}).Show();
    return reveal;
}

int PopupStarChest::ShowProgress() {
    const auto [current, required, rewards] = Controller()->GetCurrentProgress();
    main->Init(current, required, rewards, PlayerData().level, [this] { Play(); }, {});
    // The number goes up with every filling, plain showings included, and the caller compares its
    // own with m_Fills after waiting.
    return ++m_Fills;
}

void PopupStarChest::SetInteractable(bool isInteractable) {
    main->SetInteractable(isInteractable);
    btnClose->SetInteractable(isInteractable);
}

void PopupStarChest::ClaimRewards(const ChestRewards& rewards, int starBeforeClaim) {
    for (const auto& [type, amount] : rewards) {
        if (!IsKeptByWallet(type)) continue;
        PlayerData().hybridData.AddResource(type, amount, type == ResourceType::Gold);
        Services()->PushEvent(TrackingEvent::OpenStarChest(starBeforeClaim, Utils::ToSnakeCase(base::EnumName(type))));
        if (type == ResourceType::Gold) Services()->PushEvent(TrackingEvent::GoldIn("star_chest", amount, "Free"));
    }
    // Raised once, after the last credit. ClaimChest has already moved the stars and the chest
    // index in the record, so they and the new resources are in place together by now.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void PopupStarChest::Play() {
    PlayerData().Vibrate(HapticType::Selection);
    // Without a life to play with, the popup just closes. Otherwise the loading screen goes up
    // before the mode changes and the new game is announced.
    if (PlayerData().hybridData.isCanPlayWithLife()) {
        Screen<ScreenLoading>()->ShowLoading(kCoverSeconds, false, true);
        Game().SetGameMode(GameMode::Normal);
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p1 = true});
    }
    Hide();
}

void StarChestHomeIcon::OnCreate() {
    OnTap(btnStarChest, this, [this] { OnClickStarChest(); });
}

void StarChestHomeIcon::CheckState() {
    const Ref<StarChestController> controller = Controller();
    // With no controller, or before chests are available, the icon hides and the progress below is
    // not read.
    if (!controller || !controller->IsAvailable()) return SetActive(false);
    SetActive(true);
    SetActive(upIcon, false);
    SetActive(addItemeffect->GetNode(), false);
    txtProgress->SetText(fmt::format("{0}/{1}", PlayerPart<StarChestRecord>().star, controller->curChest().exp));
}

void StarChestHomeIcon::OnClickStarChest() {
    Services()->PushEvent(TrackingEvent::ClickButton("star_chest"));
    Screen<PopupStarChest>()->Show(false, {});
    PlayerData().Vibrate(HapticType::Selection);
}

}  // namespace Kavri
