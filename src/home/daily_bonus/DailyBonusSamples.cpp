// The daily bonus's popup, closed, chosen and claimed, and its home icon.
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/daily_bonus/DailyRewardHomeIcon.h"
#include "home/daily_bonus/PopupDailyReward.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

// Sets the record to a claimed or an unclaimed day. Clearing the flag alone would not make the
// bonus available, as the last claim's date must lie before today too.
void MakeDue(bool isClaimed) {
    IDataExt::Game().isHaveDailyReward = true;
    DailyBonusRecord& bonus = PlayerPart<DailyBonusRecord>();
    bonus.rewardClaimed = isClaimed;
    bonus.lastRewardDate = isClaimed ? Time::Now().Date() : base::DateTime{};
}

}  // namespace

void AddDailyBonusSamples(Samples& samples) {
    // Level 45 is above the config's default unlock level of 40, below which the record's daily
    // reset does nothing.
    const Action levelForBonus = [] { IDataExt::PlayerData().level = 45; };
    samples.push_back({"PopupDailyReward", Stage::Home,
                       [] {
                           MakeDue(false);
                           Screen<PopupDailyReward>()->Show();
                       },
                       levelForBonus});
    samples.push_back({"PopupDailyReward.Opened", Stage::Home,
                       [] {
                           MakeDue(false);
                           const Ref<PopupDailyReward> popup = Screen<PopupDailyReward>();
                           popup->Show();
                           // Follows the order of a real tap without its sounds and effects:
                           // onSelect draws and fills the cards, then OpenReward opens this one.
                           // Show must come first, as it closes the cards and allows a choice.
                           popup->rewardItems[4]->onSelect();
                           popup->rewardItems[4]->OpenReward();
                       },
                       levelForBonus, 1.2f, true});
    samples.push_back({"PopupDailyReward.Claimed", Stage::Home,
                       [] {
                           // Must precede Show, which reads the claimed flag to choose between the
                           // cards and the countdown.
                           MakeDue(true);
                           Screen<PopupDailyReward>()->Show();
                       },
                       levelForBonus});
    samples.push_back({"DailyRewardHomeIcon", Stage::Home,
                       [] {
                           MakeDue(false);
                           Ref<DailyRewardHomeIcon> icon;
                           Gallery::Exhibit(Make<DailyRewardHomeIcon>().Scale(2).Bind(icon));
                           // Applies the icon's visibility, dot and lock from the record set
                           // above.
                           icon->CheckState();
                       },
                       levelForBonus});
}

}  // namespace Kavri
