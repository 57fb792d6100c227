// The wheel's popup in each of its states, and its icon.
#include "collection/lucky_wheel/ButtonLuckyWheel.h"
#include "collection/lucky_wheel/LuckyWheelController.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "engine/scene/World.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

constexpr int kLevel = 70;

/// A player past the wheel's level, once the home screen's own popups are out of the way, in a cycle begun a day
/// ago.
LuckyWheelSaveData& Prepare(bool isStarted, int energy) {
    IDataExt::Game().isHaveLuckyWheel = true;
    IDataExt::PlayerData().level = kLevel;
    LuckyWheelSaveData& save = LuckyWheelController::Record();
    // Back to the defaults first, so that nothing set by a sample shown earlier carries over; the
    // fields below must come after this.
    save = {};
    save.cycleStartTicks = Time::Now().AddDays(-1).ticks;
    // Today's mark is already set, so by the record today's free energy has been given and the
    // energy below is the sample's own number.
    save.lastFreeEnergyDateTicks = Time::Now().Date().ticks;
    save.hasStartedEvent = isStarted;
    // A started player has read the rules as well; the Rules sample lowers this flag again before
    // it opens the popup.
    save.hasSeenInfo = isStarted;
    save.energy = energy;
    return save;
}

void Open() {
    Screen<PopupLuckyWheel>()->Show();
}

}  // namespace

void AddLuckyWheelSamples(std::vector<Sample>& samples) {
    // The record is written before the popup opens, because Show reads the controller's state to
    // choose the gate and the bet.
    samples.push_back({"PopupLuckyWheel.Start", Stage::Home, [] {
                           Prepare(false, 0);
                           Open();
                       }});
    samples.push_back({"PopupLuckyWheel", Stage::Home, [] {
                           LuckyWheelSaveData& save = Prepare(true, 12);
                           // Index 1 is the second chest, so the first counts as paid and the 120
                           // EXP go towards the second.
                           save.currentChestIndex = 1;
                           save.currentChestExp = 120;
                           Open();
                       }});
    samples.push_back({"PopupLuckyWheel.Rules", Stage::Home, [] {
                           Prepare(true, 12).hasSeenInfo = false;
                           Open();
                       }});
    // Half a second outlasts the legend's default opening time of 0.25 seconds.
    samples.push_back({.name = "PopupLuckyWheel.Legend",
                       .show =
                           [] {
                               Prepare(true, 12);
                               Open();
                               // Has to follow Open, since Show folds the legend away.
                               Screen<PopupLuckyWheel>()->SetDetail(true);
                           },
                       .seconds = 0.5f});
    samples.push_back({"PopupLuckyWheel.OutOfSpins", Stage::Home, [] {
                           // No energy in a started, unfinished cycle brings up the popup's notice
                           // to get more spins.
                           Prepare(true, 0).currentChestExp = 30;
                           Open();
                       }});
    samples.push_back({"PopupLuckyWheel.Finished", Stage::Home, [] {
                           LuckyWheelSaveData& save = Prepare(true, 4);
                           // Once all chests are paid the index equals their count, so 3 stands
                           // for a wheel whose chests 0, 1 and 2 are paid.
                           save.currentChestIndex = 3;
                           save.currentChestExp = 400;
                           save.isCompleted = true;
                           Open();
                       }});
    samples.push_back({"ButtonLuckyWheel", Stage::Home, [] {
                           Prepare(true, 3);
                           Ref<ButtonLuckyWheel> icon;
                           Gallery::Exhibit(Make<ButtonLuckyWheel>().Scale(2).Bind(icon));
                           // Refreshed once the record is written and the icon is bound, so that
                           // it draws from the state prepared above.
                           icon->UpdateUI();
                       }});
}

}  // namespace Kavri
