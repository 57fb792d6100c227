/*
 * Runs a guided lesson as a small state machine whose state is tutorialShownStep in the saved
 * record. Show opens it at step 0 with the tap hint, and OnUpdate then reads the step each frame,
 * sets the shade to match and lets a press carry steps 1, 2, 3 and 5 onward. Step 4 ends when the
 * popup reports itself hidden, and from step 6 the shade fades and the node is switched off. Nodes
 * that belong to the popup are lifted above the shade through their orderOffset and have to be put
 * back afterwards.
 */
#include "egg_craze/TutorialEggCrazeController.h"

#include "core/Kavri.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeGamePlayGroup.h"
#include "egg_craze/EggCrazeRewardProgress.h"
#include "egg_craze/PopupEggCraze.h"
#include "engine/ui/Input.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"

namespace Kavri {

namespace {

// Null when there is no record yet; callers then leave the lesson off or do nothing.
EggCrazeSaveData* Save() {
    return Pool::HasRecord<EggCrazeSaveData>() ? &Pool::Get<EggCrazeSaveData>() : nullptr;
}

void SetStep(int step) {
    if (EggCrazeSaveData* save = Save()) save->tutorialShownStep = step;
}

Layout Explanation(const std::string& text, bool pointsUp) {
    return kit::Tooltip(kit::BodyText(text, 3, 620), pointsUp);
}

}  // namespace

Layout TutorialEggCrazeController::Build() {
    // The shade sits at order 50 and the explanations at 60, so the texts and whatever is raised
    // to kHighlightOrder show above it. All start inactive.
    return Group(
               Fill(kit::kDim).Stretch().BlocksPointer().OrderOffset(kHighlightOrder - 10).Inactive().Bind(shade),
               // Above the wall, so that its slots show.
               Group(Explanation("Tap the balls to put them on the wall. Guess the right order!", false)
                         .Anchor(anchor::kBottom)
                         .At(0, 700))
                   .Stretch()
                   .OrderOffset(kHighlightOrder)
                   .Inactive()
                   .Bind(tapEggGroup),
               Group(Explanation("Each ball you place costs one ticket. Win levels to get more tickets!", false)
                         .Anchor(anchor::kBottom)
                         .At(-120, 250))
                   .Stretch()
                   .OrderOffset(kHighlightOrder)
                   .Inactive()
                   .Bind(ticketGroup),
               Group(
                   Explanation("Fill the bar wall by wall to win every reward!", true).Anchor(anchor::kTop).At(0, -420))
                   .Stretch()
                   .OrderOffset(kHighlightOrder)
                   .Inactive()
                   .Bind(progressGroup),
               Group(Explanation("Your last try moves up. Green bricks hold the right balls, water marks a wrong spot.",
                                 false)
                         .Anchor(anchor::kCentre)
                         .At(0, 120))
                   .Stretch()
                   .OrderOffset(kHighlightOrder)
                   .Inactive()
                   .Bind(historyGroup))
        .Stretch();
}

void TutorialEggCrazeController::OnCreate() {
    Egg::Clicked().Subscribe(this, [this](Egg&) {
        // The subscription outlasts a deactivation, so clicks made while the lesson is off are
        // dropped here.
        if (GetNode().IsActiveInTree()) OnEggClicked();
    });
}

void TutorialEggCrazeController::OnEnable() {
    wasPressed = false;
}

void TutorialEggCrazeController::OnDisable() {
    // These two calls also return the progress and ticket nodes to order 0; hiding the texts alone
    // would leave those nodes raised.
    ShowProgress(false);
    ShowTicket(false);
    tapEggGroup->SetActive(false);
    historyGroup->SetActive(false);
}

void TutorialEggCrazeController::Show() {
    const EggCrazeSaveData* save = Save();
    if (!save || save->tutorialShownStep != 0) return;
    GetNode().SetActive(true);
    tapEggGroup->SetActive(true);
    // Raised without ShowTicket, because the ticket explanation belongs to step 5. The move from
    // step 1 to 2 lowers it again.
    if (ticket) ticket->orderOffset = kHighlightOrder;
    SetShadeFor(0);
}

void TutorialEggCrazeController::OnEggClicked() {
    tapEggGroup->SetActive(false);
}

void TutorialEggCrazeController::ActiveGamePlayInteractable(bool active) {
    const EggCrazeSaveData* save = Save();
    // The guided steps end at 6: later wrong tries of the tutorial milestone bring nothing back.
    if (active && (!save || save->tutorialShownStep >= 6)) active = false;
    GetNode().SetActive(active);
}

void TutorialEggCrazeController::ShowProgress(bool show) {
    if (progress) progress->orderOffset = show ? kHighlightOrder : 0;
    progressGroup->SetActive(show);
}

void TutorialEggCrazeController::ShowTicket(bool show) {
    if (ticket) ticket->orderOffset = show ? kHighlightOrder : 0;
    ticketGroup->SetActive(show);
}

void TutorialEggCrazeController::SetShadeFor(int step) {
    // While the reward track is open it is the track that shows the step.
    kit::Fade(shade, step < 6 && step != 4);
    historyGroup->SetActive(step == 1 || step == 2);
}

void TutorialEggCrazeController::OnUpdate(float /*delta*/) {
    EggCrazeSaveData* save = Save();
    if (!save) return;
    const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>();
    int step = save->tutorialShownStep;
    if (step >= 6) {
        // The lesson switches itself off once its shade has faded.
        kit::Fade(shade, false);
        if (!shade->IsActiveSelf()) ActiveGamePlayInteractable(false);
        return;
    }
    // This step waits for the popup and not for a press. The local step stays 4 for the rest of
    // the frame, so a press in the same frame cannot also finish step 5.
    if (step == 4 && popup && popup->IsHide()) {
        SetStep(5);
        ShowTicket(true);
        if (const Ref<UIEggCrazeRewardProgress> track = Screen<UIEggCrazeRewardProgress>()) track->Hide();
    }
    SetShadeFor(step);
    if (!TheInput().WasPressedThisFrame()) return;
    // The front of the history is taken as the newest wall; the result is empty without a board or
    // before the first wall, and a press in step 1 then changes nothing.
    const auto newest = [this]() -> Ref<Wall> {
        return board && !board->HistoryWalls().empty() ? board->HistoryWalls().front() : Ref<Wall>();
    };
    // The branches test the local copy and not the record, so one press advances at most one step:
    // from 3 it writes 4 and stops there.
    if (step == 5) {
        SetStep(6);
        ShowTicket(false);
    } else if (step == 3) {
        ShowProgress(false);
        if (board) board->ClearSpawnedEggTutorialSorting();
        SetStep(4);
        if (const Ref<UIEggCrazeRewardProgress> track = Screen<UIEggCrazeRewardProgress>()) track->Show();
    } else if (step == 2) {
        SetStep(3);
        if (const Ref<Wall> wall = newest()) wall->ShowIncorrectEggTut(false);
        ShowProgress(true);
    } else if (step == 1 && newest()) {
        SetStep(2);
        newest()->ShowIncorrectEggTut(true);
        newest()->ShowCorrectEggTut(false);
        if (ticket) ticket->orderOffset = 0;
    }
    // SetStep has changed the record but not the local copy. Reading it again updates the shade in
    // this frame; going from 3 to 4, for instance, starts fading it out at once.
    step = save->tutorialShownStep;
    SetShadeFor(step);
}

}  // namespace Kavri
