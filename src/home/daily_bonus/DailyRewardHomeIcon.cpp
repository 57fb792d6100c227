/*
 * Shows the bonus's state on the home screen in two ways. CheckState, when called, decides whether
 * the icon, its dot and its lock show and whether it takes taps; OnUpdate keeps the label current
 * on its own. CheckState runs the record's daily reset on the way, while OnUpdate only reads the
 * record and so works out the turn of the day from the dates.
 */
#include "home/daily_bonus/DailyRewardHomeIcon.h"

#include <cmath>

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/CurrencyFormat.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "home/main/ScreenMain.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/LevelTag.h"

namespace Kavri {

void DailyRewardHomeIcon::OnCreate() {
    levelUnlock->SetText(LevelTag(Authored<DailyRewardConfig>().levelUnlock));
    OnTap(btn, this, [] {
        Services()->PushEvent(TrackingEvent::ClickButton("daily_bonus"));
        // Its close lets the chain go on from the streak ladder, as the chain's own opening does.
        if (const Ref<ScreenMain> home = Screen<ScreenMain>())
            home->ShowPopupDailyReward([] {
                if (const Ref<ScreenMain> shown = Screen<ScreenMain>()) shown->CheckShowPopup();
            });
        PlayerData().Vibrate(HapticType::Selection);
    });
}

void DailyRewardHomeIcon::CheckState() {
    const Kavri::Game& game = Game();
    const DailyRewardConfig& config = Authored<DailyRewardConfig>();
    DailyBonusRecord& bonus = PlayerPart<DailyBonusRecord>();
    const int level = PlayerData().level;
    // The left side runs the daily reset, so the flag read on the right is already today's;
    // swapping them would test yesterday's claim first.
    const bool isDue = bonus.IsDailyRewardAvailable() || !bonus.rewardClaimed;
    const bool isShown = game.isHaveDailyReward && level >= config.levelOpen && (isDue || game.dailyRewardVer != 1);
    SetActive(isShown);
    if (!isShown) return;
    SetActive(notiObj, game.dailyRewardVer == 2 && isDue);
    SetActive(lockObj, level < config.levelUnlock);
    btn->SetInteractable(level >= config.levelUnlock);
    SetActive(upIcon, false);
    if (addItemeffect) SetActive(addItemeffect->GetNode(), false);
}

void DailyRewardHomeIcon::OnUpdate(float /*delta*/) {
    if (!txtState) return;
    const DailyBonusRecord& bonus = PlayerPart<DailyBonusRecord>();
    const base::DateTime now = Time::Now();
    // Read without the day's reset, which the checks of the home screen run.
    const bool isDue = !bonus.rewardClaimed || now.Date() > bonus.lastRewardDate.Date();
    // Rounding up keeps 0 for the due state alone: at 23:59:00 this gives 60, and half a second
    // before midnight still 1.
    const int seconds =
        isDue
            ? 0
            : static_cast<int>(std::ceil(base::TimeSpan::FromDays(1).TotalSeconds() - now.TimeOfDay().TotalSeconds()));
    // The text is rebuilt only when the whole second changes. The field starts at -1, which no
    // result equals, so the first pass writes the label.
    if (seconds == m_ShownSeconds) return;
    m_ShownSeconds = seconds;
    txtState->SetText(isDue ? std::string("Claim") : CurrencyFormat::FormatCountdown(seconds));
}

}  // namespace Kavri
