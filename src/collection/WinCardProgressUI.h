#pragma once

#include <vector>

#include "collection/CollectionConfig.h"
#include "engine/Engine.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

using namespace engine;

/// The way to the next card that won levels give: a bar and a percentage that fill from the level before to this
/// one, and once the milestone is reached its lights and a card pack that flies on a bend from one anchor to another.
/// A screen that shows it gives it the data with Show, then starts one of its animations.
class WinCardProgressUI : public engine::Component {
public:
    Layout Build();

    void Show(const std::optional<WinCardProgressData>& progressData);
    void Hide();
    bool TryPlayProgressAnimation(Action onDone);
    bool TryPlayProgressAndPackAnimation(Action onPackComplete, Action onDone);
    bool TryPlayCompletePackAnimation(Action onComplete) {
        return TryPlayCompletePackAnimation(std::move(onComplete), {});
    }
    bool TryPlayCompletePackAnimation(Action onComplete, Action onDone);
    void KillProgressSequence(bool complete);
    void KillPackSequence(bool complete);
    void ResetPackUI(bool completeTween);

    /// The share of the way at a level, 0 to 1.
    float CalculateProgressAtLevel(int level) const;
    float GetStartProgress() const;
    int GetStartProgressPercent() const;
    /// The bend of a flight from `start` to `end`, raised by their distance times `ratio`.
    static Vec3 CalculatePackCurveMiddlePosition(Vec3 start, Vec3 end, float ratio);
    bool IsPlayingPackAnimation() const { return isPlayingPackAnimation; }

    Ref<kit::Gauge> imgProgress;
    Ref<Text> txtProgressPercent;
    std::vector<Ref<Node>> fxCompletes;
    Ref<Node> packUI;
    Ref<Node> startPackPos;
    Ref<Node> endPackPos;
    float packMoveDelay = 1.5f;
    float packMoveDuration = 0.6f;
    float packCurveOffsetRatio = 0.25f;
    float progressAnimDuration = 1;
    std::optional<WinCardProgressData> currentProgressData;

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetProgressVisual(float progress, int percent, bool isComplete);
    void SetProgressAnimationEndVisual(float progress, int percent, bool isComplete);
    /// The anchor's place, at the pack icon's own depth.
    Vec3 GetWorldPositionWithCurrentZ(const Ref<Node>& anchor) const;
    void AppendPackAnimation(Motion& timeline, Action onPackComplete);
    std::vector<Vec3> GetPackMovePath() const;

    Motion currentProgressSequence;
    Motion currentPackSequence;
    bool isPlayingPackAnimation = false;
};

}  // namespace Kavri
