/*
 * Asks for confirmation before a streak is given up, showing the wins at stake. Build binds the
 * buttons, OnCreate wires both answers to the same Hide, and Show refreshes the count; nothing
 * here changes the streak or reports which answer was tapped.
 */
#include "home/streak_ladder/PopupWarningWinStreak.h"

#include "core/record/RecordParts.h"
#include "engine/skeleton/Skeleton.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupWarningWinStreak::Build() {
    return kit::Dialog(
        "Are you sure?", btnClose,
        Column({.spacing = 36},
               Group(kit::Rays(520), Figure("streak_balloon", "Idle"),
                     kit::Tag({}, kit::Hue::Blue, {190, 84}).At(210, -70).Bind(txtWinCount))
                   .Size(kit::kContentWidth, 420),
               kit::Note("You will lose your streak!", 62).Size(kit::kContentWidth, 90),
               Row({.spacing = 40}, kit::TextButton("Give up", kit::Hue::Red).Named("GiveUp").Bind(btnGiveUp),
                   kit::TextButton("Continue", kit::Hue::Green).Named("Continue").Bind(btnContinue))));
}

void PopupWarningWinStreak::OnCreate() {
    BasePopup::OnCreate();
    // Filled here because the buttons are bound by now; Show walks the same list.
    lstBtnClose = {btnGiveUp, btnContinue};
    for (const Ref<Button>& button : lstBtnClose) SetEvent(button, [this] { Hide(); });
}

void PopupWarningWinStreak::Show() {
    BasePopup::Show();
    // Read at every showing, since the streak can change between two of them.
    txtWinCount->SetText(std::to_string(PlayerPart<StreakLadderRecord>().countWinStreak));
    for (const Ref<Button>& button : lstBtnClose) SetActive(button, true);
}

}  // namespace Kavri
