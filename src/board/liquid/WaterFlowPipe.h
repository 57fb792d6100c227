#pragma once

#include <span>
#include <vector>

#include "core/Kavri.h"

namespace Kavri {

class WaterUpController;

/// A pipe between two floors of a tube, along which a slug of liquid runs. It draws its own glass.
class WaterFlowPipe : public Graphic {
public:
    /// In the tube's space.
    explicit WaterFlowPipe(const std::vector<Vec2>& listPoints);

    void Init() { ResetFlow(); }
    void PlayFlow(Color waterColor, Action onComplete);
    void SetFilled();
    void ResetFlow();
    void StopFlow();
    void ClearCompletedState() { isCompleted = false; }
    void SetPipeColor(Color waterColor);
    bool IsCompleted() const { return isCompleted; }

    /// The points joined by straight runs, with each corner cut by a curve, sampled about every `stepDist`.
    static std::vector<Vec2> GenerateRoundedCornerPath(std::span<const Vec2> points, float bevelDist, float stepDist);

    void Draw(DrawList& list) const override;

    Ref<WaterUpController> fromFloor;
    Ref<WaterUpController> toFloor;
    bool isFlowing = false;
    bool isCompleted = false;

private:
    /// One slug. Its ends are fractions of the path.
    struct PipeTrailState {
        Color color;
        float head = 0;
        float tail = 0;
        bool isBusy = false;
        Motion tween;
    };

    void OnDestroy() override { StopFlow(); }
    void EndFlow();

    std::vector<Vec2> m_Path;
    std::vector<PipeTrailState> localTrails;
};

}  // namespace Kavri
