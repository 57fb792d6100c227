/*
 * Runs the event's horizontal stage track: cells that show a stage's number, reward and state, a
 * bar that fills from cell to cell, and a bubble that lists a stage's rewards. Refresh snaps
 * cells, scroll and bar to a step at once, while the longer MoveToStep animates the same change
 * and ends by calling Refresh, so the settled picture comes from one place. Both store the
 * controller before they read statuses and rewards, because the helpers work through that member.
 * The state kept in the cells decides which one fades out next.
 */
#include "summer_ocean/SummerOceanScrollReward.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanController.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kCellHeight = 250;
/// The cells lie at the top of the window, with room below for the bubble of a stage's rewards.
constexpr float kWindowHeight = kCellHeight + 300;
// Lifts the cells to the window's top edge: (550 - 250) / 2 = 150 above its middle.
constexpr float kCellsY = (kWindowHeight - kCellHeight) * 0.5f;
constexpr int kInforRows = 4;

// Goes from 0 at t = 0 to 1 at t = 1 and passes 1 on the way, with a peak of about 1.1 near t =
// 0.58. For the bubble that means a scale of 0.85 + 0.15 * 1.1 = 1.015 before it settles.
float BackOut(float t) {
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

}  // namespace

// ---- A reward row

Layout SummerOceanRewardInfor::Build() {
    return Row({.spacing = 10}, kit::Icon({}, 72).Bind(icon), kit::Note("x1", 44).Bind(txtAmount));
}

void SummerOceanRewardInfor::Init(const std::string& rewardIcon, int amount) {
    icon->sprite = rewardIcon;
    txtAmount->SetText(fmt::format("x{}", amount));
}

// ---- The bubble of a stage's rewards

Layout SummerOceanInforChest::Build() {
    return kit::Tooltip(
        Column({.spacing = 6},
               Times(kInforRows, [this](int) { return Make<SummerOceanRewardInfor>().Bind(inforChests); })),
        true);
}

void SummerOceanInforChest::OnCreate() {
    // The authored scale has to be read before HideImmediate, which writes defaultScale back to
    // the node.
    defaultScale = GetNode().Scale();
    HideImmediate();
}

// Reuses the rows made in Build. All are switched off first, so a shorter list leaves no row of
// the previous one behind; rewards beyond the fourth are not listed. The bubble ends up closed,
// even if it was open.
void SummerOceanInforChest::Init(const std::vector<SummerOceanRewardEntry>& rewards,
                                 SummerOceanController& controller) {
    for (const Ref<SummerOceanRewardInfor>& row : inforChests) row->SetActive(false);
    for (size_t i = 0; i < rewards.size() && i < inforChests.size(); ++i) {
        inforChests[i]->SetActive(true);
        inforChests[i]->Init(controller.OceanConfig().GetRewardIcon(rewards[i].rewardType), rewards[i].amount);
    }
    HideImmediate();
}

void SummerOceanInforChest::Toggle() {
    if (IsShowing()) {
        Hide();
    } else {
        Show();
    }
}

void SummerOceanInforChest::Show() {
    SetActive(true);
    // A running hide has to stop first: both directions write alpha and scale, and the end of a
    // hide switches the node off.
    m_Animation.Stop();
    m_Animation = StartRoutine(Animate(true));
}

// The node stays active until Animate ends, so IsShowing is still true during the fade out.
void SummerOceanInforChest::Hide() {
    if (!IsShowing()) return;
    m_Animation.Stop();
    m_Animation = StartRoutine(Animate(false));
}

void SummerOceanInforChest::HideImmediate() {
    m_Animation.Stop();
    GetNode().alpha = 0;
    GetNode().SetScale(defaultScale);
    SetActive(false);
}

Routine SummerOceanInforChest::Animate(bool isShowing) {
    Node& node = GetNode();
    if (isShowing) {
        for (float elapsed = 0;; elapsed += Time::Delta()) {
            // The clamp makes the last pass land on exactly 1, however long the frame was.
            const float t = std::clamp(elapsed / showDuration, 0.0f, 1.0f);
            node.alpha = t;
            node.SetScale(defaultScale * (showScaleFrom + (showScaleTo - showScaleFrom) * BackOut(t)));
            if (t >= 1) break;
            co_await NextFrame();
        }
        node.alpha = 1;
        node.SetScale(defaultScale * showScaleTo);
        co_return;
    }
    // Starts from the scale the node has now, which may be partway through a show that Hide cut
    // off. Squaring makes the close slow at first: at half of hideDuration u is 0.25 and alpha
    // 0.75.
    const Vec3 start = node.Scale();
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float linear = std::clamp(elapsed / hideDuration, 0.0f, 1.0f);
        const float u = linear * linear;
        node.alpha = 1 - u;
        node.SetScale(start + (defaultScale * showScaleFrom - start) * u);
        if (linear >= 1) break;
        co_await NextFrame();
    }
    node.SetScale(defaultScale);
    SetActive(false);
}

void SummerOceanInforChest::OnUpdate(float /*delta*/) {
    // A press anywhere but on the info button closes the bubble.
    if (!IsShowing() || !toggleButtonRect) return;
    const Input& input = TheInput();
    // The button is left out because its tap calls Toggle; closing here as well would let one
    // touch act on the bubble twice.
    if (input.WasPressedThisFrame() && !toggleButtonRect->GetNode().WorldRect().Contains(input.PointerPosition()))
        Hide();
}

// ---- A stage's cell

Layout SummerOceanStage::Build() {
    // Called once for each coloured group, so textTitles holds two texts and SetData writes both.
    const auto title = [this] { return kit::Caption("Stage 1", 40).Bind(textTitles); };
    return Group(kit::Panel(kit::Surface::Card, {SummerOceanScrollReward::kCellWidth, kCellHeight}),
                 Group(kit::Panel(kit::Surface::Gold, {SummerOceanScrollReward::kCellWidth, kCellHeight}),
                       title().At(0, 92))
                     .Bind(activeGroup),
                 Group(kit::Panel(kit::Surface::Mint, {SummerOceanScrollReward::kCellWidth, kCellHeight}),
                       title().At(0, 92))
                     .Bind(disableGroup),
                 kit::Icon({}, 130).At(0, -6).Bind(imgIconRewardActive),
                 kit::Icon({}, 130).At(0, -6).Bind(imgIconRewardDeactive),
                 kit::Caption({}, 46).At(0, -86).Bind(txtRewardAmount),
                 Picture("ocean/tick").Size(96, 96).At(70, -70).Bind(tickIcon), kit::SparkleBurst().Bind(fxCompleted),
                 kit::IconButton("icons/info", kit::Hue::Blue, 62).At(-82, -92).Named("Info").Bind(bntInfor),
                 Make<SummerOceanInforChest>().At(0, -130).Bind(inforChest))
        .Size(SummerOceanScrollReward::kCellWidth, kCellHeight);
}

void SummerOceanStage::OnCreate() {
    inforChest->SetToggleButton(bntInfor);
    OnTap(bntInfor, this, [this] {
        PlayerData().Vibrate(HapticType::Selection);
        inforChest->Toggle();
    });
}

void SummerOceanStage::Init(SummerOceanController& controller, const std::vector<SummerOceanRewardEntry>& rewards,
                            int stageId, SummerOceanStageStatus newState, const std::vector<std::string>& sprites,
                            int rewardAmount, bool animate) {
    SetData(stageId, sprites, rewardAmount);
    inforChest->Init(rewards, controller);
    if (animate) {
        SetStateAnimated(newState).Play();
    } else {
        SetState(newState);
    }
}

// The first sprite is the done picture and the second the one shown until then, the order in which
// GetStageRewardData returns chest icons. With one sprite both pictures use it; with none both are
// cleared.
void SummerOceanStage::SetData(int stageId, const std::vector<std::string>& sprites, int rewardAmount) {
    for (const Ref<Text>& title : textTitles) title->SetText(fmt::format("Stage {}", stageId));
    imgIconRewardDeactive->sprite = sprites.empty() ? Sprite() : Sprite(sprites[0]);
    imgIconRewardActive->sprite = sprites.size() == 2 ? Sprite(sprites[1])
                                  : sprites.empty()   ? Sprite()
                                                      : Sprite(sprites[0]);
    txtRewardAmount->SetText(rewardAmount > 0 ? fmt::format("x{}", rewardAmount) : "");
}

// Writes the final look of a state without animation. A running fade is killed first, as it would
// go on changing the alphas set here. Normal shows neither coloured group, just the card with the
// active icon and no tick.
void SummerOceanStage::SetState(SummerOceanStageStatus newState) {
    m_StateTween.Kill();
    state = newState;
    const bool isActive = newState == SummerOceanStageStatus::Active;
    const bool isDone = newState == SummerOceanStageStatus::Disable;
    activeGroup->SetActive(isActive);
    disableGroup->SetActive(isDone);
    imgIconRewardActive->GetNode().SetActive(!isDone);
    imgIconRewardDeactive->GetNode().SetActive(isDone);
    activeGroup->alpha = isActive ? 1 : 0;
    disableGroup->alpha = isDone ? 1 : 0;
    tickIcon->SetScale(isDone ? 1 : 0);
}

// Builds a cross-fade from the state held now to the new one. The state field changes when the
// motion starts, not when it is built. For an unchanged state the motion just applies SetState.
Motion SummerOceanStage::SetStateAnimated(SummerOceanStageStatus newState) {
    Motion sequence = Sequence(this);
    sequence.Pause();
    if (newState == state) {
        sequence.Call([this, newState] { SetState(newState); });
        return sequence;
    }
    const SummerOceanStageStatus previous = state;
    m_StateTween.Kill();
    const bool willBeActive = newState == SummerOceanStageStatus::Active;
    const bool willBeDone = newState == SummerOceanStageStatus::Disable;
    const bool wasActive = previous == SummerOceanStageStatus::Active;
    const bool wasDone = previous == SummerOceanStageStatus::Disable;
    // What the old and the new state show stays on together during the fade. From Active to
    // Disable, activeGroup goes from 1 to 0 while disableGroup goes from 0 to 1; SetState then
    // switches activeGroup off.
    sequence.Call([=, this] {
        state = newState;
        imgIconRewardActive->GetNode().SetActive(!willBeDone || wasActive);
        imgIconRewardDeactive->GetNode().SetActive(willBeDone || wasDone);
        activeGroup->SetActive(wasActive || willBeActive);
        disableGroup->SetActive(wasDone || willBeDone);
        activeGroup->alpha = willBeActive ? 0 : 1;
        disableGroup->alpha = willBeDone ? 0 : 1;
        tickIcon->SetActive(true);
        tickIcon->SetScale(willBeDone ? 1 : 0);
    });
    sequence.Append(Tween(*activeGroup).FadeTo(willBeActive ? 1 : 0, stateFadeDuration).Ease(stateFadeEase));
    sequence.Join(Tween(*disableGroup).FadeTo(willBeDone ? 1 : 0, stateFadeDuration).Ease(stateFadeEase));
    sequence.OnComplete([this, newState] {
        // Emptied first because SetState kills m_StateTween, which would be this very sequence as
        // it completes.
        m_StateTween = {};
        SetState(newState);
    });
    m_StateTween = sequence;
    return sequence;
}

// Pops the whole cell, then the tick, then waits: 0.3 + 0.3 + 0.5 = 1.1 seconds before onComplete.
// It leaves the state alone, so the cell still counts as Active when MoveToStep looks for it.
void SummerOceanStage::PlayCompletionTickAnimation(Action onComplete) {
    if (!tickIcon) return;
    tickIcon->SetActive(true);
    tickIcon->SetScale(1);
    fxCompleted->Play();
    const Punch punch{.amount = Vec3(tickPunchScale, tickPunchScale, 0),
                      .vibrato = tickPunchVibrato,
                      .elasticity = tickPunchElasticity};
    Sequence(this)
        .Append(Tween(*this).PunchScale(punch, tickScaleDuration).Ease(tickScaleEase))
        .Append(Tween(*tickIcon).PunchScale(punch, tickScaleDuration).Ease(tickScaleEase))
        .Interval(0.5f)
        .OnComplete([this, onComplete] {
            tickIcon->SetScale(1);
            if (onComplete) onComplete();
        });
}

// ---- The track

Layout SummerOceanScrollReward::Build() {
    // With ten cells the track is 10 * 230 + 9 * 20 = 2480 long and the bar 9 * 250 = 2250.
    // Centred at 1240, the bar runs from 115 to 2365, the centres of the first and last cells.
    const float length = static_cast<float>(m_CellCount) * kCellWidth + static_cast<float>(m_CellCount - 1) * kCellGap;
    const float barLength = static_cast<float>(m_CellCount - 1) * stepTranslate;
    // A single cell has no step to divide by, so it counts as a full bar.
    stepFill = m_CellCount > 1 ? 1.0f / static_cast<float>(m_CellCount - 1) : 1;
    std::vector<Layout> cells;
    for (int i = 0; i < m_CellCount; ++i) {
        cells.push_back(Make<SummerOceanStage>()
                            .At(kCellWidth * 0.5f + static_cast<float>(i) * stepTranslate, kCellsY)
                            .Named(fmt::format("Stage{}", i + 1))
                            .Bind(stages));
    }
    Layout track = Group(kit::ProgressBar({barLength, 40}, kit::Hue::Amber).At(length * 0.5f, kCellsY).Bind(imgFill),
                         Group(std::move(cells)).Anchor(anchor::kLeft))
                       .Size(length, kWindowHeight)
                       .Bind(content);
    Layout scrolling = Scrolling(Axis::Horizontal, std::move(track));
    return std::move(scrolling).Size(1000, kWindowHeight).Bind(scrollRect);
}

// Compares stage ids, not places on the track. Once the event is completed no cell is Active,
// whatever the step.
SummerOceanStageStatus SummerOceanScrollReward::GetStageStatus(int stageId, int currentStep) const {
    if (controller && controller->IsEventCompleted()) return SummerOceanStageStatus::Disable;
    if (stageId == currentStep) return SummerOceanStageStatus::Active;
    return stageId < currentStep ? SummerOceanStageStatus::Disable : SummerOceanStageStatus::Normal;
}

std::pair<std::vector<std::string>, int> SummerOceanScrollReward::GetStageRewardData(
    const SummerOceanStageReward& reward) const {
    const SummerOceanConfig& config = controller->OceanConfig();
    if (reward.rewards.size() < 2) {
        // A reward that the remote values left empty shows no icon and no amount.
        if (reward.rewards.empty()) return {{}, 0};
        return {{config.GetRewardIcon(reward.rewards[0].rewardType)}, reward.rewards[0].amount};
    }
    // iconChest counts from 1 and the lookup from 0, so chest 2 asks for index 1. The amount of 0
    // makes SetData leave the text empty.
    return {{config.GetChestIcon(reward.iconChest - 1, true), config.GetChestIcon(reward.iconChest - 1, false)}, 0};
}

void SummerOceanScrollReward::TakeStepMiss() {
    const SummerOceanAspectConfig* aspect = controller ? controller->chosenAspectConfig() : nullptr;
    // Without a layout for the screen the track keeps its own count.
    totalStepMiss = aspect ? aspect->totalStepMiss : 4;
}

// Stops both the track's own motion and the view's movement, which would otherwise go on changing
// the offset the caller is about to set.
void SummerOceanScrollReward::StopScroll() {
    m_Tween.Kill();
    if (scrollRect) scrollRect->StopMovement();
}

// One step is 230 + 20 = 250, so place 3 lies at 750. The inner max keeps the upper bound from
// falling below 0 with fewer than two cells, which clamp does not allow.
float SummerOceanScrollReward::OffsetOf(int position) const {
    const int cells = static_cast<int>(stages.size());
    return stepTranslate * static_cast<float>(std::clamp(position, 0, std::max(0, cells - 2)));
}

// The last totalStepMiss places all rest at the track's end: with ten cells and a value of 4,
// places 6 to 9 use MaxOffset and place 5 uses 1250.
Motion SummerOceanScrollReward::ScrollToPosition(int position) {
    const int cells = static_cast<int>(stages.size());
    const float offset = position >= cells - totalStepMiss ? scrollRect->MaxOffset() : OffsetOf(position);
    return scrollRect->ScrollTo(offset, duration).Ease(Ease::OutCubic);
}

void SummerOceanScrollReward::Refresh(int step, Ref<SummerOceanController> owner) {
    if (!owner || owner->OceanConfig().stageRewards.empty()) return;
    controller = owner;
    TakeStepMiss();
    const std::vector<SummerOceanStageReward>& rewards = owner->OceanConfig().stageRewards;
    int active = 0;
    size_t filled = 0;
    // Cells and rewards are paired by index, so the shorter list sets the limit. If no stage id
    // equals the step, active stays 0.
    for (; filled < rewards.size() && filled < stages.size(); ++filled) {
        const SummerOceanStageReward& reward = rewards[filled];
        const SummerOceanStageStatus status = GetStageStatus(reward.stageId, step);
        if (status == SummerOceanStageStatus::Active) active = static_cast<int>(filled);
        const auto [sprites, amount] = GetStageRewardData(reward);
        stages[filled]->Init(*owner, reward.rewards, reward.stageId, status, sprites, amount, false);
    }
    const int n = static_cast<int>(filled);
    // A completed event has no Active cell, so the last one is taken and the track shows its end.
    if (owner->IsEventCompleted()) active = n < 2 ? 0 : n - 1;
    StopScroll();
    if (active < n - totalStepMiss) {
        scrollRect->SetOffset(OffsetOf(active));
    } else {
        scrollRect->SetNormalizedPosition(1);
    }
    // With ten cells stepFill is 1/9, so the fourth cell (active = 3) fills a third of the bar.
    const float fill = active == n - 1 || owner->IsEventCompleted() ? 1 : stepFill * static_cast<float>(active);
    if (imgFill) imgFill->SetValue(fill);
}

// Fades the Active cell to done, moves track and bar, then lights the cell of the given stage id.
// With both fades that takes 0.25 + 0.1 + 0.4 + 0.25 = 1 second. With nothing to animate
// onComplete is called at once, so the caller's flow goes on.
void SummerOceanScrollReward::MoveToStep(int step, Ref<SummerOceanController> owner, Action onComplete) {
    const std::vector<SummerOceanStageReward>* rewards = owner ? &owner->OceanConfig().stageRewards : nullptr;
    if (!owner || stages.size() < 2 || !content || !rewards || rewards->empty()) {
        if (onComplete) onComplete();
        return;
    }
    controller = owner;
    StopScroll();
    TakeStepMiss();
    scrollRect->SetEnabled(false);
    step = std::max(step, rewards->front().stageId);
    const bool finished = owner->IsEventCompleted() || step > rewards->back().stageId;
    int active = 0;
    for (size_t i = 0; i < rewards->size() && i < stages.size(); ++i) {
        const auto [sprites, amount] = GetStageRewardData((*rewards)[i]);
        // Just the content is written here. The cells keep their old states, which the search for
        // the Active cell below depends on.
        stages[i]->SetData((*rewards)[i].stageId, sprites, amount);
        if (GetStageStatus((*rewards)[i].stageId, step) == SummerOceanStageStatus::Active) active = static_cast<int>(i);
    }
    const bool hasNewStage = !finished && active >= 0 && active < static_cast<int>(stages.size());
    // active is 0 for the first stage and also when no cell matches, as after a completed event,
    // so no shovel effect is shown then.
    if (active - 1 >= 0) {
        if (const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>())
            popup->ShowFXGainShovel(stages[static_cast<size_t>(active - 1)]->GetNode(),
                                    owner->GetShovelCountInStage(active - 1));
    }
    Motion sequence = Sequence(this);
    const auto current = std::ranges::find(stages, SummerOceanStageStatus::Active,
                                           [](const Ref<SummerOceanStage>& stage) { return stage->state; });
    if (current != stages.end()) {
        Motion done = (*current)->SetStateAnimated(SummerOceanStageStatus::Disable);
        // The fade plays as a motion of its own; the interval of equal length makes the sequence
        // wait for it.
        done.Play();
        sequence.Interval(SummerOceanStage::stateFadeDuration);
    }
    sequence.Interval(completeStageToMoveDelay);
    const int last = std::max(0, static_cast<int>(std::min(stages.size(), rewards->size())) - 1);
    const int target = hasNewStage ? active : last;
    const int cells = static_cast<int>(stages.size());
    const float offset = target >= cells - totalStepMiss ? scrollRect->MaxOffset() : OffsetOf(target);
    const float fill = target == last || !hasNewStage ? 1 : stepFill * static_cast<float>(target);
    // Read after StopScroll, so the move goes on from wherever an interrupted one left the track
    // and the bar.
    const float fromOffset = scrollRect->Offset();
    const float fromFill = imgFill ? imgFill->Value() : 0;
    sequence.Append(Tween(*this)
                        .Value(0, 1, duration,
                               [this, fromOffset, offset, fromFill, fill](float t) {
                                   scrollRect->SetOffset(fromOffset + (offset - fromOffset) * t);
                                   if (imgFill) imgFill->SetValue(fromFill + (fill - fromFill) * t);
                               })
                        .Ease(Ease::OutCubic));
    if (hasNewStage) {
        const Ref<SummerOceanStage> next = stages[static_cast<size_t>(active)];
        // Built when the sequence gets here, because SetStateAnimated takes the cell's current
        // state as the start of its fade.
        sequence.Call([next] { next->SetStateAnimated(SummerOceanStageStatus::Active).Play(); });
        sequence.Interval(SummerOceanStage::stateFadeDuration);
    }
    sequence.OnComplete([this, step, owner, onComplete] {
        scrollRect->SetEnabled(true);
        // Cleared before Refresh, whose StopScroll would otherwise kill the sequence that is
        // completing. Refresh runs before onComplete, so the callback finds the track settled.
        m_Tween = {};
        Refresh(step, owner);
        if (onComplete) onComplete();
    });
    sequence.OnEnd([this] {
        if (scrollRect) scrollRect->SetEnabled(true);
    });
    m_Tween = sequence;
}

// The step goes to ScrollToPosition as a place counted from 0, not as a stage id. Cell states,
// texts and the bar stay as they are.
void SummerOceanScrollReward::MoveToStep(int step, Ref<SummerOceanController> owner) {
    const std::vector<SummerOceanStageReward>* rewards = owner ? &owner->OceanConfig().stageRewards : nullptr;
    if (!owner || stages.size() < 2 || !content || !rewards || rewards->empty()) return;
    controller = owner;
    StopScroll();
    TakeStepMiss();
    scrollRect->SetEnabled(false);
    m_Tween = ScrollToPosition(step).OnEnd([this] {
        if (scrollRect) scrollRect->SetEnabled(true);
    });
}

void SummerOceanScrollReward::PlayAnimScrollReward(Action onComplete) {
    StopScroll();
    scrollRect->SetEnabled(false);
    scrollRect->SetNormalizedPosition(1);
    // Read after the jump, so this is the offset of the end itself.
    const float from = scrollRect->Offset();
    Motion sequence = Sequence(this);
    sequence.Append(Tween(*this)
                        .Value(from, 0, 1.5f, [this](float offset) { scrollRect->SetOffset(offset); })
                        .Ease(Ease::OutCubic));
    sequence.Interval(1.5f);
    sequence.OnComplete([this, onComplete] {
        scrollRect->SetEnabled(true);
        m_Tween = {};
        if (onComplete) onComplete();
    });
    sequence.OnEnd([this] {
        if (scrollRect) scrollRect->SetEnabled(true);
    });
    m_Tween = sequence;
}

// Finds the cell by its stored state, so it has to run before MoveToStep or Refresh passes Active
// on to the next stage.
void SummerOceanScrollReward::PlayCurrentStageCompletionTickAnimation(Action onComplete) {
    const auto current = std::ranges::find(stages, SummerOceanStageStatus::Active,
                                           [](const Ref<SummerOceanStage>& stage) { return stage->state; });
    if (current != stages.end()) (*current)->PlayCompletionTickAnimation(std::move(onComplete));
}

}  // namespace Kavri
