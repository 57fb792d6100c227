/*
 * Fills a bar and its percentage from the level before the current one up to the current progress,
 * then, if the target level is reached, flies a card icon along a curve. Show stores the data that
 * the animation methods read; without it, or with a target level of 0 or less, they return false
 * and start nothing. The fill and the flight are separate sequences with their own handles, and a
 * flag keeps a second flight from starting during the first. Hide and OnDisable kill both and put
 * the icon back, hidden, at its start anchor.
 */
#include "collection/WinCardProgressUI.h"

#include <cfloat>
#include <cmath>

#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"

namespace Kavri {

namespace {

// Halves go to the even number under the default rounding mode: 0.125 is 12.5 and gives 12, while
// 0.375 is 37.5 and gives 38.
int PercentOf(float progress) {
    return static_cast<int>(std::nearbyint(static_cast<double>(std::clamp(progress, 0.0f, 1.0f)) * 100.0));
}

}  // namespace

// The two anchors are empty groups from which the flight reads position and scale. The start
// anchor shares its place, (300, 6), with the card icon that stays in view, so the flying icon
// seems to leave from it.
Layout WinCardProgressUI::Build() {
    return Group(kit::ProgressBar({520, 64}, kit::Hue::Amber).Bind(imgProgress).Bind(txtProgressPercent),
                 kit::Icon("icons/card", 110).At(300, 6), kit::Sparkles({600, 140}).Inactive().Bind(fxCompletes),
                 kit::Tag("Card!", kit::Hue::Green, {170, 60}).At(0, 0).Inactive().Bind(fxCompletes),
                 Group().At(300, 6).Bind(startPackPos), Group().At(0, 420).Scale(1.6f).Bind(endPackPos),
                 kit::Icon("icons/card", 130).Inactive().Bind(packUI))
        .Size(640, 140);
}

void WinCardProgressUI::OnCreate() {
    ResetPackUI(false);
}

void WinCardProgressUI::OnDisable() {
    KillProgressSequence(false);
    KillPackSequence(false);
    ResetPackUI(false);
}

void WinCardProgressUI::Show(const std::optional<WinCardProgressData>& progressData) {
    if (!progressData || progressData->targetLevel <= 0) return Hide();
    // Stored before the visuals are set, because GetStartProgress works from this copy.
    currentProgressData = progressData;
    GetNode().SetActive(true);
    SetProgressVisual(GetStartProgress(), GetStartProgressPercent(), false);
    ResetPackUI(false);
}

void WinCardProgressUI::Hide() {
    currentProgressData.reset();
    KillProgressSequence(false);
    KillPackSequence(false);
    ResetPackUI(false);
    GetNode().SetActive(false);
}

// With previousLevel 10 and targetLevel 20, level 14 gives (14 - 10) / (20 - 10) = 0.4. Levels
// outside that span are clamped to 0 or 1.
float WinCardProgressUI::CalculateProgressAtLevel(int level) const {
    if (!currentProgressData || currentProgressData->targetLevel <= 0) return 0;
    const WinCardProgressData& data = *currentProgressData;
    // A span of zero would divide by zero and a reversed one would flip the sign, so both become a
    // step: with both levels at 20, level 19 gives 0 and level 20 gives 1.
    if (data.previousLevel >= data.targetLevel) return level < data.targetLevel ? 0.0f : 1.0f;
    return std::clamp(
        static_cast<float>(level - data.previousLevel) / static_cast<float>(data.targetLevel - data.previousLevel),
        0.0f, 1.0f);
}

float WinCardProgressUI::GetStartProgress() const {
    if (!currentProgressData) return 0;
    // The bar starts one level back, so that the latest level is what fills it: current level 15
    // starts from level 14. Level 0 stays at 0.
    return CalculateProgressAtLevel(std::max(0, currentProgressData->currentLevel - 1));
}

int WinCardProgressUI::GetStartProgressPercent() const {
    return PercentOf(GetStartProgress());
}

// The percentage and the milestone effects are never shown together: isComplete hides the one and
// shows the others.
void WinCardProgressUI::SetProgressVisual(float progress, int percent, bool isComplete) {
    if (imgProgress) imgProgress->SetValue(std::clamp(progress, 0.0f, 1.0f));
    if (txtProgressPercent) {
        txtProgressPercent->SetText(fmt::format("{0}%", percent));
        txtProgressPercent->GetNode().SetActive(!isComplete);
    }
    for (const Ref<Node>& fx : fxCompletes) {
        if (fx) fx->SetActive(isComplete);
    }
}

void WinCardProgressUI::SetProgressAnimationEndVisual(float progress, int percent, bool isComplete) {
    // Once the milestone is reached its effects stand in for the percentage.
    SetProgressVisual(progress, percent, isComplete);
}

bool WinCardProgressUI::TryPlayProgressAnimation(Action onDone) {
    if (!currentProgressData || currentProgressData->targetLevel <= 0) return false;
    KillProgressSequence(false);
    const float start = GetStartProgress();
    const float end = std::clamp(currentProgressData->progress, 0.0f, 1.0f);
    const int startPercent = GetStartProgressPercent();
    const int endPercent = currentProgressData->ProgressPercent();
    const bool isComplete = currentProgressData->IsComplete();
    currentProgressSequence = Sequence(GetNode());
    currentProgressSequence.Call([this, start, startPercent] { SetProgressVisual(start, startPercent, false); });
    // Bar and number run side by side with the same duration and easing, so they stay in step.
    // Without a bar the number still counts.
    Motion fill = Sequence(GetNode());
    if (imgProgress) fill.Join(imgProgress->AnimateTo(end, progressAnimDuration).Ease(Ease::OutQuad));
    fill.Join(Tween(GetNode())
                  .Value(static_cast<float>(startPercent), static_cast<float>(endPercent), progressAnimDuration,
                         [this](float value) {
                             if (txtProgressPercent)
                                 txtProgressPercent->SetText(fmt::format("{0}%", static_cast<int>(std::lround(value))));
                         })
                  .Ease(Ease::OutQuad));
    currentProgressSequence.Append(fill);
    // Sets the exact end state after the tweens. The milestone effects can first appear here, not
    // while the bar is still filling.
    currentProgressSequence.Call(
        [this, end, endPercent, isComplete] { SetProgressAnimationEndVisual(end, endPercent, isComplete); });
    currentProgressSequence.OnComplete([this, onDone = std::move(onDone)] {
        // The handle is cleared before onDone runs, so an animation that onDone starts keeps the
        // handle it stores.
        currentProgressSequence = {};
        if (onDone) onDone();
    });
    return true;
}

// Runs the fill first and the flight from its completion. If the target level is not reached,
// onPackComplete never runs and onDone follows the fill directly.
bool WinCardProgressUI::TryPlayProgressAndPackAnimation(Action onPackComplete, Action onDone) {
    if (!currentProgressData || currentProgressData->targetLevel <= 0) return false;
    // A call during a flight reports true but starts nothing, and its callbacks are not kept.
    if (isPlayingPackAnimation) return true;
    const bool isReached = currentProgressData->currentLevel >= currentProgressData->targetLevel;
    TryPlayProgressAnimation([this, isReached, onPackComplete = std::move(onPackComplete), onDone]() mutable {
        if (isReached) {
            TryPlayCompletePackAnimation(std::move(onPackComplete), onDone);
        } else if (onDone) {
            onDone();
        }
    });
    return true;
}

bool WinCardProgressUI::TryPlayCompletePackAnimation(Action onComplete, Action onDone) {
    if (!currentProgressData || currentProgressData->targetLevel <= 0 ||
        currentProgressData->currentLevel < currentProgressData->targetLevel)
        return false;
    if (isPlayingPackAnimation) return true;
    // KillPackSequence also clears the flag, so the flag must be set after this call.
    KillPackSequence(false);
    isPlayingPackAnimation = true;
    ResetPackUI(false);
    currentPackSequence = Sequence(GetNode());
    AppendPackAnimation(currentPackSequence, std::move(onComplete));
    currentPackSequence.OnComplete([this, onDone = std::move(onDone)] {
        isPlayingPackAnimation = false;
        currentPackSequence = {};
        ResetPackUI(false);
        if (onDone) onDone();
    });
    return true;
}

void WinCardProgressUI::AppendPackAnimation(Motion& timeline, Action onPackComplete) {
    // Without the icon or an anchor there is no flight, but the callback still runs so that the
    // caller's chain goes on.
    if (!packUI || !startPackPos || !endPackPos) {
        timeline.Call([onPackComplete = std::move(onPackComplete)] {
            if (onPackComplete) onPackComplete();
        });
        return;
    }
    timeline.Interval(packMoveDelay);
    timeline.Call([this] {
        const std::vector<Vec3> path = GetPackMovePath();
        packUI->SetPosition(path.front());
        packUI->SetScale(startPackPos->Scale());
        packUI->SetActive(true);
    });
    // The path is worked out while the timeline is being built, whereas the step above reads the
    // start anchor again once the delay is over. Move and scaling share one duration, so the icon
    // reaches its end size as it lands.
    timeline.Append(
        Tween(packUI).FollowPath(GetPackMovePath(), packMoveDuration, {.curved = true}).Ease(Ease::InOutSine));
    timeline.Join(Tween(packUI).ScaleTo(endPackPos->Scale(), packMoveDuration).Ease(Ease::InOutSine));
    timeline.Call([this, onPackComplete = std::move(onPackComplete)] {
        ResetPackUI(false);
        if (onPackComplete) onPackComplete();
    });
}

// From (0, 0) to (300, 400) with ratio 0.25 the distance is 500, so the midpoint (150, 200) rises
// by 125 to (150, 325). The sign of the ratio is dropped, so the bend always goes towards positive
// y. Points that coincide give the plain midpoint.
Vec3 WinCardProgressUI::CalculatePackCurveMiddlePosition(Vec3 start, Vec3 end, float ratio) {
    const Vec2 flat = Vec2(end) - Vec2(start);
    const float squared = glm::dot(flat, flat);
    if (squared <= FLT_MIN) return (start + end) * 0.5f;
    const Vec2 middle = (Vec2(start) + Vec2(end)) * 0.5f + Vec2(0, std::sqrt(squared) * std::abs(ratio));
    return Vec3(middle, start.z);
}

Vec3 WinCardProgressUI::GetWorldPositionWithCurrentZ(const Ref<Node>& anchor) const {
    return Vec3(Vec2(anchor->Position()), packUI->Position().z);
}

std::vector<Vec3> WinCardProgressUI::GetPackMovePath() const {
    const Vec3 start = GetWorldPositionWithCurrentZ(startPackPos);
    const Vec3 end = GetWorldPositionWithCurrentZ(endPackPos);
    Vec3 middle = CalculatePackCurveMiddlePosition(start, end, packCurveOffsetRatio);
    middle.z = start.z;
    return {start, middle, end};
}

void WinCardProgressUI::KillProgressSequence(bool complete) {
    currentProgressSequence.Kill(complete ? Finish::Yes : Finish::No);
    currentProgressSequence = {};
}

void WinCardProgressUI::KillPackSequence(bool complete) {
    currentPackSequence.Kill(complete ? Finish::Yes : Finish::No);
    currentPackSequence = {};
    isPlayingPackAnimation = false;
}

void WinCardProgressUI::ResetPackUI(bool completeTween) {
    if (!packUI || !startPackPos) return;
    KillTweens(packUI, completeTween ? Finish::Yes : Finish::No);
    packUI->SetPosition(Vec2(startPackPos->Position()));
    packUI->SetScale(startPackPos->Scale());
    packUI->SetActive(false);
}

}  // namespace Kavri
