// The race's popup in each of its views, and its home icon.
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/mountain_race/MountainRaceController.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "leaderboards/mountain_race/PopupMountainRace.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

MountainRaceRecord& Saved() {
    return PlayerPart<MountainRaceRecord>();
}

/// A race under way in the stage, its bots at these steps.
void Racing(int stage, int player, std::vector<int> bots) {
    IDataExt::Game().isHaveMountainRace = true;
    const Ref<MountainRaceController> race = Controllers::Get<MountainRaceController>();
    MountainRaceRecord& saved = Saved();
    saved.isCompletedShowMountainRaceInfo = true;
    saved.isCompletedMountainRaceTut = true;
    saved.isEventStarted = true;
    saved.tickMountainRaceStart = Time::Now().AddHours(-1.5).ticks;
    saved.mountainRaceCurrentStageIndex = stage;
    saved.mountainRaceHasPendingWinReward = false;
    saved.mountainRaceAllStagesComplete = false;
    race->BeginEvent();
    saved.mountainRaceWinStreak = player;
    bots.resize(saved.mountainRaceBotPositions.size(), 0);
    saved.mountainRaceBotPositions = bots;
    race->cachedPlayerPos = -1;
}

void ShowPopup() {
    Screen<PopupMountainRace>()->Show();
}

}  // namespace

void AddMountainRaceSamples(std::vector<Sample>& samples) {
    // First: it is left by its own button, away from the corner where the testers' panel counts taps.
    samples.push_back({"PopupMountainRace.Waiting", Stage::Home, [] {
                           Racing(0, 0, {});
                           Saved().mountainRaceAllStagesComplete = true;
                           ShowPopup();
                       }});
    samples.push_back({"PopupMountainRace", Stage::Home, [] {
                           Racing(1, 0, {});
                           Saved().mountainRaceEventActive = false;
                           ShowPopup();
                       }});
    samples.push_back({"PopupMountainRace.Racing", Stage::Home, [] {
                           Racing(2, 3, {1, 4, 2});
                           ShowPopup();
                       }});
    samples.push_back({"PopupMountainRace.Won", Stage::Home, [] {
                           Racing(0, 3, {1, 2});
                           Saved().mountainRaceHasPendingWinReward = true;
                           Saved().mountainRacePendingWinStageIndex = 0;
                           ShowPopup();
                       }});
    samples.push_back({"PopupMountainRace.Lost", Stage::Home, [] {
                           Racing(1, 2, {4, 1, 3});
                           ShowPopup();
                           Screen<PopupMountainRace>()->OnClickDefeat();
                           // The home chain of later samples does not open the race again.
                           Saved().mountainRaceNeedShowPopup = false;
                       }});
    samples.push_back({"MountainRaceHomeIcon", Stage::Home, [] {
                           Racing(0, 1, {});
                           Saved().mountainRaceNeedShowPopup = true;
                           Ref<MountainRaceHomeIcon> icon;
                           Gallery::Exhibit(Make<MountainRaceHomeIcon>().Scale(2).Bind(icon));
                           icon->CheckState();
                           // The dot stays; the home chain of later samples does not open the race.
                           Saved().mountainRaceNeedShowPopup = false;
                       }});
}

}  // namespace Kavri
