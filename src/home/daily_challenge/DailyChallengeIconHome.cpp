/*
 * Runs the calendar button of the home screen, which appears in one version of the challenge and
 * from the unlock level on. CheckState decides whether it shows and writes the month's progress,
 * and CheckShowTutorial then turns the pointing hand on or off by the saved flag. A tap ends the
 * pointing before it opens the calendar.
 */
#include "home/daily_challenge/DailyChallengeIconHome.h"

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {
namespace {

/// The only version that puts the calendar on the home screen.
constexpr int kIconVersion = 1;
constexpr int kAboveHome = 50;

}  // namespace

Layout DailyChallengeIconHome::Build() {
    // The shade hangs on this small button, so it reaches 2000 units past each edge to dim the
    // screen around it.
    return Group(Fill(kit::kDim).Floating().Stretch({-2000, -2000, -2000, -2000}).Inactive().Bind(blackOverlay),
                 kit::EventIcon("icons/calendar", "0/0").Named("DailyChallenge").Bind(btn).Bind(txtProgress),
                 kit::TutorialHand().At(40, -30).Inactive().Bind(handTutorial))
        .Size(170, 190);
}

void DailyChallengeIconHome::OnCreate() {
    SetEvent(btn, [this] {
        SwitchTutorial(false);
        Screen<PopupDailyChallenge>()->Show();
        PlayerData().Vibrate(HapticType::Selection);
    });
}

bool DailyChallengeIconHome::IsShown() const {
    return Game().verDailyChallenge == kIconVersion &&
           PlayerData().level >= DailyChallengeConfig::Current().levelUnlock;
}

void DailyChallengeIconHome::CheckState() {
    if (!IsShown()) return SetActive(false);
    SetActive(true);
    // Five days won in a 30-day month read "5/30".
    const auto [won, days] = PlayerPart<DailyChallengeRecord>().GetDailyChallengeProgress();
    txtProgress->SetText(fmt::format("{0}/{1}", won, days));
}

void DailyChallengeIconHome::CheckShowTutorial() {
    // A hidden button leaves its hand and shade untouched.
    if (IsShown()) SwitchTutorial(!PlayerPart<DailyChallengeRecord>().completedDailyChallengeTutorial);
}

void DailyChallengeIconHome::SwitchTutorial(bool val) {
    kit::Fade(handTutorial, val);
    const Motion fade = kit::Fade(blackOverlay, val);
    // Above the rest of the home screen while it points, and until its shade has gone.
    if (val) {
        // The offset is on the whole node, so the shade, the button and the hand rise together.
        GetNode().orderOffset = kAboveHome;
    } else if (fade.IsActive()) {
        // Dropping the order at once would put the half-faded shade among the other home nodes, so
        // it waits for the end of the fade.
        fade.OnEnd([this] { GetNode().orderOffset = 0; });
    } else if (!blackOverlay->IsActiveSelf()) {
        // With no fade running and the shade already off, there is nothing to wait for.
        GetNode().orderOffset = 0;
    }
}

}  // namespace Kavri
