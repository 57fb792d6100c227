/*
 * Shows the result of a finished league week and leads from it to the payment of its rewards.
 * PopupLeaderboardReward::Init fills the main part, stores the rewards in the player's
 * WeeklyLeagueRecord and picks what the claim button does. With rewards, a claim swaps the main
 * part for the chest, whose Show hides the popup and opens the shared PopupRewardItem; the
 * callback given to it claims what the record holds. Without rewards the same button just hides
 * the popup.
 */
#include "leaderboards/league/PopupLeaderboardReward.h"
#include "core/framework/EventList.h"

#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Reward.h"
#include "leaderboards/LeaderboardTracking.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "services/hub/ServicesController.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {
namespace {

/// The chest's skin by place from 1; the rest take "1".
constexpr std::string_view kChestSkins[] = {"4", "3", "2"};

}  // namespace

void PopupLeaderboardReward_Main::OnCreate() {
    // onClaim is read at the tap, so each Init can replace the action without wiring the button
    // again; an empty one does nothing.
    SetEvent(btnClaim, [this] {
        if (onClaim) onClaim();
    });
}

void PopupLeaderboardReward_Main::Init(int trophy, int position, bool hasReward) {
    // Position 1 gives place 2: cups[1] lights, the text is "#2" and the chest takes
    // kChestSkins[1], "3". Position 4 gives place 5: noCup shows and the skin is "1".
    const int place = position + 1;
    for (size_t i = 0; i < cups.size(); ++i) cups[i]->SetActive(place == static_cast<int>(i) + 1);
    noCup->SetActive(place > 3);
    txtPosition->SetText(fmt::format("#{}", place));
    txtTrophy->SetNumber(trophy);
    chestAnim->SetSkin(place >= 1 && place <= 3 ? std::string(kChestSkins[static_cast<size_t>(place - 1)]) : "1");
    chestAnim->GetNode().SetActive(hasReward);
    txtChest->SetText(hasReward ? "You received:" : "Try better next time.");
    txtClaim->SetText(hasReward ? "Claim" : "Confirm");
}

void PopupLeaderboardReward_Chest::Show() {
    PopupLeaderboardReward_SubComponent::Show();
    if (const Ref<PopupLeaderboardReward> popup = Screen<PopupLeaderboardReward>()) popup->Hide();
    std::vector<DataReward> shown;
    for (const LeaderboardResourceReward& reward : m_Rewards) {
        // The reveal shows unlimited lives in seconds, as the wallet keeps them.
        shown.emplace_back(reward.type, ToWalletAmount(reward.type, reward.count));
    }
    const Ref<PopupRewardItem> reveal = Screen<PopupRewardItem>();
    // With no reveal to carry the callback, the claim has to be made here.
    if (!reveal) return PlayerPart<WeeklyLeagueRecord>().ClaimCachedWeeklyRewards();
    reveal->SetResource(shown, {.isAura = true, .isCoinFly = true, .isChest = false, .skin = "1"})
        .AddCallBack([] {
            PlayerPart<WeeklyLeagueRecord>().ClaimCachedWeeklyRewards();
            EventController::RaiseEvent(EventList::SAVE_DATA);
        })
        .Show();
}

void PopupLeaderboardReward::OnCreate() {
    BasePopup::OnCreate();
    chest->Hide();
}

void PopupLeaderboardReward::Init(const LeaderboardResult& result) {
    // An earlier claim leaves the main part hidden and the chest shown, so both are reset before
    // the new result is filled in.
    main->Show();
    chest->Hide();
    const bool hasReward = result.rewards.has_value();
    main->Init(result.trophy, result.position, hasReward);
    if (hasReward) {
        chest->Init(*result.rewards);
        // The chest part claims from this record and not from its own list, so the record is
        // filled before the button gets its action.
        PlayerPart<WeeklyLeagueRecord>().cachedWeeklyRewards = result.rewards;
        EventController::RaiseEvent(EventList::SAVE_DATA);
        main->onClaim = [this] {
            main->Hide();
            chest->Show();
        };
    } else {
        main->onClaim = [this] { Hide(); };
    }
    if (const Ref<ServicesController> services = Services()) {
        services->PushEvent(TrackingEvent::Leaderboard(
            result.trophy, result.position, static_cast<int>(PlayerPart<WeeklyLeagueRecord>().rankRecords.size())));
    }
}

}  // namespace Kavri
