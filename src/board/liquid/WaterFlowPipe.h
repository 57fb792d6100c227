#pragma once

#include <span>
#include <vector>

#include "core/Kavri.h"

namespace Kavri {

class WaterUpController;

/// A pipe between two floors of a tube, along which a slug of liquid runs. The pipe's glass is the tube's; this draws
/// the liquid in it.
class WaterFlowPipe : public Graphic {
public:
    /// In the tube's space.
    explicit WaterFlowPipe(std::vector<Vec2> listPoints) : listPoints(std::move(listPoints)) {}

    void Init();
    void PlayFlow(Color waterColor, Action onComplete);
    /// Marks the last flow done and hides the liquid. The colour is not used.
    void SetFilled(Color waterColor = {});
    void ResetFlow();
    void StopFlow();
    void ClearCompletedState() { isCompleted = false; }
    void SetPipeColor(Color waterColor);
    bool IsCompleted() const { return isCompleted; }

    /// The points joined by straight runs, with each corner cut by a curve, sampled about every `stepDist`.
    static std::vector<Vec2> GenerateRoundedCornerPath(std::span<const Vec2> points, float bevelDist, float stepDist);

    void Draw(DrawList& list) const override;

    std::vector<Vec2> listPoints;
    float duration = 0.5f;
    float bevelDistance = 0.15f;
    float stepDistance = 0.02f;
    /// How long the slug's tail takes to leave the pipe once its head is through.
    float fadeTime = 0.3f;
    Ref<WaterUpController> fromFloor;
    Ref<WaterUpController> toFloor;
    bool isFlowing = false;
    bool isCompleted = false;

    /// One slug. Its ends are indices into the path.
    struct PipeTrailState {
        Color color;
        float head = 0;
        float tail = 0;
        bool isBusy = false;
        bool isShown = false;
        Motion tween;
    };

    /// Two, so that a second pour's slug may follow the first before it has left.
    static constexpr int kTrails = 2;

private:
    void OnDestroy() override { StopFlow(); }
    void HideTrails();

    std::vector<Vec2> m_Path;
    std::vector<PipeTrailState> localTrails;
};

}  // namespace Kavri
