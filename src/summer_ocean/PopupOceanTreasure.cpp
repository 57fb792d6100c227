/*
 * Runs the event's main popup and the tutorial laid over it. Show refreshes the board and
 * continues at the saved tutorial step. Up to step 2 it plays the reward scroll and opens the
 * help; closing the help moves to step 3, the panels' buttons lead through 4 to 5, and
 * CompleteTutorialStep5 ends at 6. Each advance is saved at once. The controller's isShowPopup
 * flag is shared by both classes: the intro and the help raise it, and the hand's step lowers it.
 */
#include "summer_ocean/PopupOceanTreasure.h"

#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanEvents.h"
#include "summer_ocean/SummerOceanGameManager.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "summer_ocean/SummerOceanScrollReward.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kShovelFlySeconds = 0.68f;

// Looked up at each use rather than kept; there may be none, so callers check.
Ref<SummerOceanController> TheController() {
    return Controllers::Get<SummerOceanController>();
}

}  // namespace

// ---- The tutorial's panels

void SummerOceanTutorial::OnCreate() {
    SetEvent(btnNextStep, [this] { OnClickNextStep(); });
    SetEvent(btnNextDig, [this] { OnClickNextStep(); });
}

void SummerOceanTutorial::ShowTutorialStep(int step) {
    const Ref<SummerOceanController> controller = TheController();
    // Everything is hidden first, so a step without a panel of its own, such as 2 or 6, leaves the
    // screen clear.
    tutorialStep3->SetActive(false);
    tutorialStep4->SetActive(false);
    handTut->SetActive(false);
    SetActive(btnNextStep, step == 3);
    if (darkBg) darkBg->SetActive(step == 5);
    if (!controller) return;
    if (step == 3 || step == 4) {
        controller->isShowPopup = true;
        // The first panel's button sits on its foot, for it points up at the table.
        Node& next = btnNextStep->GetNode();
        const Node& first = *tutorialStep3;
        // Taking the panel's minimum for both anchors pins the button to a point instead of
        // stretching it; the offset then puts it 310 below the panel's own position.
        next.SetAnchors(first.AnchorMin(), first.AnchorMin());
        next.SetAnchoredPosition(first.AnchoredPosition() - Vec2(0, 310));
        kit::PopIn(step == 3 ? tutorialStep3 : tutorialStep4);
        (step == 3 ? tutorialStep3 : tutorialStep4)->SetActive(true);
    } else if (step == 5) {
        // The board lies above the dark overlay, so it alone takes the hand's tap.
        controller->isShowPopup = false;
        handTut->SetActive(true);
    }
}

void SummerOceanTutorial::OnClickNextStep() {
    const Ref<SummerOceanController> controller = TheController();
    if (!controller) return;
    // A reference into the save data, so the increment below changes the saved step itself.
    int& step = controller->saveData().tutorialShownStep;
    // Only the two panels advance by button. A further tap at step 5 changes nothing, for that
    // step ends through CompleteTutorialStep5.
    if (step != 3 && step != 4) return;
    ++step;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    ShowTutorialStep(step);
}

void SummerOceanTutorial::CompleteTutorialStep5() {
    const Ref<SummerOceanController> controller = TheController();
    // Acts at step 5 only, so later calls neither save again nor touch the flag.
    if (!controller || controller->saveData().tutorialShownStep != 5) return;
    controller->saveData().tutorialShownStep = 6;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (darkBg) darkBg->SetActive(false);
    handTut->SetActive(false);
    controller->isShowPopup = false;
}

// ---- The popup

void PopupOceanTreasure::OnCreate() {
    BasePopup::OnCreate();
    // The same button under a second name: disabling btnExit in Show blocks the popup's close
    // button.
    btnExit = btnClose;
    tutorial->darkBg = darkBgHolder;
    // The board's manager works on this popup's own nodes, so they are handed over before Show
    // first asks it to refresh.
    GameManager->timerText = timerText;
    GameManager->shovelText = shovelText;
    GameManager->txtButtonX2Shovel = txtButtonX2Shovel;
    GameManager->btnDoubleShovel = btnDoubleShovel;
    GameManager->scrollReward = scrollReward;
    GameManager->targetShovel = targetShovel;
    SetEvent(btnShowTut, [this] {
        PlayerData().Vibrate(HapticType::Selection);
        ShowTutUI();
    });
    SetEvent(btnDoubleShovel, [] {
        if (const Ref<PopupDoubleShovel> popup = Screen<PopupDoubleShovel>()) popup->Show();
    });
}

void PopupOceanTreasure::OnUpdate(float /*delta*/) {
    // Here rather than on the board, which the finished layout hides.
    const Ref<SummerOceanController> controller = TheController();
    if (!controller) return;
    // The countdown and the double shovels' time change once a second at most.
    const int64_t second = base::DateTime(Time::Now()).ticks / base::TimeSpan::kTicksPerSecond;
    if (second == m_ShownSecond) return;
    m_ShownSecond = second;
    timerText->SetText(controller->GetEventRemainingTimeText());
    txtButtonX2Shovel->SetText(controller->GetDoubleShovelRemainingTime());
    // Asked again every second, so the button comes back by itself once the double time has run
    // out.
    UpdateDoubleShovelButton();
}

void PopupOceanTreasure::UpdateDoubleShovelButton() {
    const Ref<SummerOceanController> controller = TheController();
    // Off during the intro, without a controller, and while double shovels are already running.
    btnDoubleShovel->SetInteractable(!m_IsIntroHolding && controller && !controller->IsDoubleShovelActive());
}

void PopupOceanTreasure::Show() {
    // The popup can be shown again, so what an earlier showing left is cleared: the shown second,
    // the intro's hold and a shovel still in flight.
    m_ShownSecond = -1;
    m_IsIntroHolding = false;
    fxShovel->SetActive(false);
    const Ref<SummerOceanController> controller = TheController();
    BasePopup::Show();
    // Without a controller the popup still opens, but its contents are not refreshed.
    if (!controller) return;
    GameManager->Refresh();
    UpdateUI(controller->IsEventCompleted());
    GameManager->UpdateShovelCount();
    const int step = controller->saveData().tutorialShownStep;
    // The tutorial has not begun. Help, close and double shovel buttons stay locked until the
    // scroll animation calls back, which unlocks them and opens the help.
    if (step <= 2) {
        btnShowTut->SetInteractable(false);
        btnExit->SetInteractable(false);
        m_IsIntroHolding = true;
        UpdateDoubleShovelButton();
        controller->isShowPopup = true;
        GameManager->PlayAnimScrollReward([this] {
            btnShowTut->SetInteractable(true);
            btnExit->SetInteractable(true);
            m_IsIntroHolding = false;
            UpdateDoubleShovelButton();
            ShowTutUI();
        });
    }
    // Also runs during the intro, where a step of 2 or less just hides the panels. Any later step
    // resumes where the player left it, so closing at 4 shows panel 4 again.
    tutorial->ShowTutorialStep(step);
}

void PopupOceanTreasure::UpdateUI(bool isFinished) {
    for (const Ref<Node>& node : listGOGamePlay) node->SetActive(!isFinished);
    for (const Ref<Node>& node : listGOFinshed) node->SetActive(isFinished);
}

void PopupOceanTreasure::ShowTutUI() {
    const Ref<SummerOceanController> controller = TheController();
    if (!controller) return;
    controller->isShowPopup = true;
    const Ref<SummerOceanHelp> help = Screen<SummerOceanHelp>();
    if (!help) return;
    help->Show();
    help->onHideDone = [this] {
        const Ref<SummerOceanController> owner = TheController();
        if (!owner) return;
        // Lowered before the panel is shown, because ShowTutorialStep(3) raises the flag again;
        // the other way round, the panel would stand with the flag down.
        owner->isShowPopup = false;
        // Only the first reading moves the tutorial on. Opening the help later from its button
        // leaves the saved step alone.
        if (owner->saveData().tutorialShownStep <= 2) {
            owner->saveData().tutorialShownStep = 3;
            tutorial->ShowTutorialStep(3);
            EventController::RaiseEvent(EventList::SAVE_DATA);
        }
    };
}

void PopupOceanTreasure::ShowFXGainShovel(const Node& startPos, int shovelCount) {
    // Nothing won means no flight, and no UPDATE_SHOVEL notice from here either.
    if (shovelCount <= 0) return;
    // The position is copied out now, so the routine does not depend on the start node while it
    // runs.
    StartRoutine(FlyShovels(Vec2(startPos.Position()), shovelCount));
}

Routine PopupOceanTreasure::FlyShovels(Vec2 from, int shovelCount) {
    SummerOceanAudioPlayer::PlayRewardShovel();
    // Placed, scaled and lettered before it is made visible, so it does not flash up at its last
    // spot with the old number.
    fxShovel->SetPosition(from);
    fxShovel->SetScale(1);
    txtShovelCount->SetText(fmt::format("+{}", shovelCount));
    fxShovel->SetActive(true);
    co_await Tween(*fxShovel).MoveTo(targetShovel->Position(), kShovelFlySeconds).Ease(Ease::InOutSine);
    // Sent on landing, 0.68 seconds after take-off, so listeners react as the shovels reach their
    // target.
    Observer::Notify(EventList::SummerOcean::UPDATE_SHOVEL);
    fxGainShovel->Play();
    fxShovel->SetActive(false);
    // Not awaited: the routine ends here while the target's punch plays out.
    Tween(*bgTargetShovel).PunchScale({.amount = Vec3(0.2f, 0.2f, 0.2f), .vibrato = 1, .elasticity = 0.5f}, 0.3f);
}

}  // namespace Kavri
