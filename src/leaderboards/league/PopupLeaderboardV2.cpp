/*
 * Runs the leaderboard popup: its lock, its three tabs and the weekly countdown. Show decides
 * whether the board is open to the player and, if so, selects the first tab; later taps reach the
 * same SelectTab through the actions wired in OnCreate. SelectTab records the choice in typeRank,
 * which UpdateTabInteractable and LoadData then read, and the list panel does the loading.
 */
#include "leaderboards/league/PopupLeaderboardV2.h"

#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/util/CurrencyFormat.h"
#include "leaderboards/LeaderboardTracking.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"

namespace Kavri {
namespace {

Ref<LeaderboardControllerV2> Controller() {
    return Controllers::Get<LeaderboardControllerV2>();
}

// A missing controller counts as the weekly league being off, so the popup then opens on the World
// tab.
bool IsWeeklyOn() {
    const Ref<LeaderboardControllerV2> controller = Controller();
    return controller && controller->IsWeeklyOn();
}

}  // namespace

void TabLeaderboard::Wire(Owner owner, Action onSelect) {
    OnTap(btnTab, owner, [this, onSelect = std::move(onSelect)] {
        IDataExt::PlayerData().Vibrate(HapticType::Selection);
        // Raised before the action runs; lowering the other tabs is left to the owner, as a tab
        // does not know its neighbours.
        ActiveTab(true);
        if (onSelect) onSelect();
    });
}

void TabLeaderboard::ActiveTab(bool isActive) {
    kit::SetHue(imgTab, isActive ? kit::Hue::Violet : kit::Hue::Grey);
}

void LeaderboardTimeWeekly::OnUpdate(float /*delta*/) {
    const Ref<LeaderboardControllerV2> controller = Controller();
    if (!controller) return;
    // The cast drops the fraction, so 59.9 and 59.2 both count as 59 and the text is set once for
    // them. m_Shown starts at -1, which lets a first value of 0 be written too.
    const int seconds = static_cast<int>(controller->secUntilReset);
    // Formatted only when the second changes.
    if (seconds == m_Shown) return;
    m_Shown = seconds;
    txtTime->SetText(CurrencyFormat::FormatTime(seconds));
}

void PopupLeaderboardV2::OnCreate() {
    BasePopup::OnCreate();
    for (const TypeRank type : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        TabOf(type)->Wire(this, [this, type] { SelectTab(type); });
    }
    SetEvent(btnTiers, [] {
        if (const auto tiers = Screen<FakeLeaderboard::PopupFakeLeaderboard>()) tiers->Show();
    });
}

Ref<TabLeaderboard> PopupLeaderboardV2::TabOf(TypeRank type) const {
    switch (type) {
        case TypeRank::Weekly: return tabWeekly;
        case TypeRank::World: return tabWorld;
        case TypeRank::Country: return tabCountry;
    }
    return tabWeekly;
}

void PopupLeaderboardV2::Show() {
    // Two conditions open the board: the game's own switch and the player's progress. The switch
    // is tested first below, so with it off the text is "Coming soon!!!" whatever the player's
    // level.
    const bool isUnlocked = Game().isHaveLeaderboard && PlayerPart<WeeklyLeagueRecord>().IsUnlockedLeaderboard();
    FitToScreen(isUnlocked);
    BasePopup::Show();
    const PlayerSecret& player = PlayerData();
    if (const Ref<ServicesController> services = Services()) {
        services->PushEvent(TrackingEvent::LeaderboardOpen(player.level - 1, 0));
    }
    const bool isWeeklyOn = IsWeeklyOn();
    tabWeekly->GetNode().SetActive(isWeeklyOn);
    timeWeekly->GetNode().SetActive(isWeeklyOn);
    screenLeaderboard->SetActive(isUnlocked);
    screenLock->SetActive(!isUnlocked);
    // Kept in its place, so that the lock's picture does not jump up.
    tabBar->alpha = isUnlocked ? 1.0f : 0.0f;
    for (const TypeRank type : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        // Opens or shuts all three tabs; on an open board SelectTab then shuts the chosen one
        // again.
        TabOf(type)->btnTab->SetInteractable(isUnlocked);
    }
    if (!Game().isHaveLeaderboard) {
        txtScreenLock->SetText("Coming soon!!!");
    } else if (!isUnlocked) {
        const Ref<LeaderboardControllerV2> controller = Controller();
        // With levelUnlock at 10 the line reads "Unlock at level 10"; the 0 stands in only when
        // there is no controller to ask.
        txtScreenLock->SetText(fmt::format("Unlock at level {}", controller ? controller->config->levelUnlock : 0));
    } else {
        const TypeRank first = isWeeklyOn ? TypeRank::Weekly : TypeRank::World;
        TabOf(first)->ActiveTab(true);
        SelectTab(first);
    }
}

void PopupLeaderboardV2::SelectTab(TypeRank type) {
    // Must be set first, because UpdateTabInteractable and LoadData take the tab from this field
    // and not from the argument.
    typeRank = type;
    UpdateTabInteractable();
    // The countdown belongs to the weekly list alone, so it goes away on World and Country and
    // returns with Weekly if the league is on.
    timeWeekly->GetNode().SetActive(type == TypeRank::Weekly && IsWeeklyOn());
    for (const TypeRank other : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        if (other != type) TabOf(other)->ActiveTab(false);
    }
    TabOf(type)->ActiveTab(true);
    LoadData();
}

void PopupLeaderboardV2::LoadData() {
    m_panelAllUser->Init(*this, typeRank);
}

void PopupLeaderboardV2::UpdateTabInteractable() {
    for (const TypeRank type : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        // The shown tab takes no taps, so tapping it again cannot load its list a second time.
        TabOf(type)->btnTab->SetInteractable(type != typeRank);
    }
}

}  // namespace Kavri
