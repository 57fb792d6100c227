// Egg Craze's popups and button, to be looked at.
#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "egg_craze/ButtonEggCrazeEvent.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/EggCrazeRewardProgress.h"
#include "egg_craze/PopupEggCraze.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

// Puts the live save data into the state that the samples start from: event on, joined, tutorial
// done, 14 tickets. A sample that needs another value must write it after this call, or it is
// overwritten here.
Ref<EggCrazeController> Prepare() {
    IDataExt::Game().isHaveEventWorldCup = true;
    const Ref<EggCrazeController> controller = Controllers::Get<EggCrazeController>();
    controller->ApplyRemoteConfig();
    EggCrazeSaveData& save = controller->eggCrazeSaveData();
    if (!save.hasJoinedEvent) controller->JoinEvent();
    save.tutorialShownStep = EggCrazeSaveData::kTutorialDone;
    // Written after the join, so that the count is 14 whatever joining did to it.
    save.ticketCount = 14;
    // The popup displays runtimeTicket and not the saved count, so the two are brought level by
    // hand.
    controller->runtimeTicket = save.ticketCount;
    return controller;
}

/// A milestone with two wrong tries behind it.
void TrySome(EggCrazeController& controller, int milestoneIndex) {
    // The index is set first and the milestone's state cleared after it. The clear also drops the
    // cached answer, locks and history, so nothing of an earlier sample's milestone is mixed into
    // this one.
    EggCrazeSaveData& save = controller.eggCrazeSaveData();
    save.currentMilestoneIndex = milestoneIndex;
    save.ClearCurrentMilestoneRuntime();
    const EggCrazeMilestoneData* milestone = controller.GetCurrentMilestone();
    // Needs an index that has a milestone with an answer, as the result is dereferenced untested.
    // The copy keeps the list steady while SubmitPlacement works on the controller's data.
    std::vector<int> answer = *controller.GetAnswerForMilestone(milestone);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The try is the answer turned round by one place more each time. From an answer of {2, 0,
        // 1}, the loop fills {0, 1, 2} for attempt 0 and {1, 2, 0} for attempt 1, before entry 0
        // is set below.
        std::vector<int> tried(answer.size());
        for (size_t i = 0; i < tried.size(); ++i)
            tried[i] = answer[(i + static_cast<size_t>(attempt) + 1) % answer.size()];
        tried[0] = answer[0];
        // Moved on before the submit, so that each try gets a wall of its own. The clear above
        // left 0, so the first try is made on wall 1.
        ++save.currentTableSpawnId;
        controller.SubmitPlacement(&tried);
    }
    // The submits may have changed the saved count, so the displayed one is levelled with it
    // again.
    controller.runtimeTicket = save.ticketCount;
}

// A negative milestone index asks for the finished event. All the setting up happens inside
// `show`, with the values captured by copy, so that building the list of samples changes no save
// data.
Sample PopupSample(std::string name, int milestoneIndex, int tutorialStep = EggCrazeSaveData::kTutorialDone) {
    return {.name = std::move(name),
            .show =
                [milestoneIndex, tutorialStep] {
                    const Ref<EggCrazeController> controller = Prepare();
                    if (milestoneIndex >= 0) {
                        TrySome(*controller, milestoneIndex);
                    } else {
                        // One past the last milestone is how the save data marks a finished event;
                        // see IsEventCompleted.
                        controller->eggCrazeSaveData().currentMilestoneIndex =
                            controller->eggCrazeConfig().MilestoneCount();
                    }
                    // After Prepare, which writes kTutorialDone, and before Show, which starts the
                    // tutorial's controller.
                    controller->eggCrazeSaveData().tutorialShownStep = tutorialStep;
                    Screen<PopupEggCraze>()->Show();
                },
            .prepare = [] { IDataExt::PlayerData().level = 40; },
            .seconds = 1.5f};
}

}  // namespace

void AddEggCrazeSamples(std::vector<Sample>& samples) {
    samples.push_back(PopupSample("PopupEggCraze", 3));
    samples.push_back(PopupSample("PopupEggCraze.Large", 13));
    samples.push_back(PopupSample("PopupEggCraze.Finished", -1));
    samples.push_back({.name = "PopupEggCraze.Tutorial",
                       .show =
                           [] {
                               const Ref<EggCrazeController> controller = Prepare();
                               EggCrazeSaveData& save = controller->eggCrazeSaveData();
                               save.currentMilestoneIndex = 0;
                               save.ClearCurrentMilestoneRuntime();
                               // Overrides the finished tutorial that Prepare leaves. It must be
                               // in place before the popup shows, as Show also starts the guided
                               // steps.
                               save.tutorialShownStep = 0;
                               Screen<PopupEggCraze>()->Show();
                           },
                       .prepare = [] { IDataExt::PlayerData().level = 40; },
                       .seconds = 1.5f});
    samples.push_back({"UIEggCrazeRewardProgress", Stage::Home, [] {
                           // With index 4 the track shows its three states at once: rows 0 to 3
                           // ticked, row 4 current, and the rows after it locked.
                           Prepare()->eggCrazeSaveData().currentMilestoneIndex = 4;
                           Screen<UIEggCrazeRewardProgress>()->Show();
                       }});
    samples.push_back({"PopupDoubleTickets", Stage::Home, [] {
                           Prepare();
                           Screen<PopupDoubleTickets>()->Show();
                       }});
    samples.push_back({"PopupGetTickets", Stage::Home, [] {
                           Prepare();
                           Screen<PopupGetTickets>()->Show();
                       }});
    samples.push_back({"PopupEarlyAccess", Stage::Home, [] {
                           Prepare();
                           Screen<PopupEarlyAccess>()->Show();
                       }});
    samples.push_back({"PopupEggCrazeHomeTutorial", Stage::Home, [] {
                           Prepare();
                           Screen<PopupEggCrazeHomeTutorial>()->Show();
                       }});
    samples.push_back({.name = "TutorialEggCraze",
                       .show =
                           [] {
                               Prepare();
                               Screen<TutorialEggCraze>()->Show();
                           },
                       .seconds = 2.5f});
    samples.push_back({"ButtonEggCrazeEvent", Stage::Home,
                       [] {
                           Prepare();
                           Ref<ButtonEggCrazeEvent> button;
                           // `button` is filled through Bind, so RefreshState can be called on it
                           // only after the exhibit has been made.
                           Gallery::Exhibit(Make<ButtonEggCrazeEvent>().Scale(2).Bind(button));
                           button->RefreshState();
                       },
                       [] { IDataExt::PlayerData().level = 40; }});
}

}  // namespace Kavri
