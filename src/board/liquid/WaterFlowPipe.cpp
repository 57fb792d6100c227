/*
 * Runs slugs of coloured liquid along a pipe. Init rounds the corners of listPoints into m_Path
 * and blanks the trails; PlayFlow takes a free trail and tweens its head to the end, after which
 * the tail drains and the trail is hidden. Draw paints what lies between the two. A trail's head
 * and tail are indices into m_Path, not distances, so the spacing of the points sets the slug's
 * speed and length.
 */
#include "board/liquid/WaterFlowPipe.h"

#include <cmath>

#include "core/motion/TweenControl.h"
#include "engine/render/DrawList.h"

namespace Kavri {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kStraightLimit = 0.005f;
constexpr float kSlugWidth = 0.075f;
/// Of the path's length, how long the slug is while its head runs.
constexpr float kSlugLength = 0.45f;

// Zero for points that coincide, where dividing by the length would give NaN.
Vec2 Towards(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    return length <= kTiny ? Vec2(0) : d / length;
}

// Adds only the points between the ends, which the caller adds itself. A length of 1 with a step
// of 0.3 gives m = 3, so points at 1/3 and 2/3.
void AddStraight(std::vector<Vec2>& path, Vec2 from, Vec2 to, float step) {
    const float length = glm::length(to - from);
    if (length <= kStraightLimit) return;
    const int m = std::max(2, static_cast<int>(std::nearbyint(length / step)));
    for (int j = 1; j < m; ++j) path.push_back(from + (to - from) * (static_cast<float>(j) / static_cast<float>(m)));
}

}  // namespace

std::vector<Vec2> WaterFlowPipe::GenerateRoundedCornerPath(std::span<const Vec2> points, float bevel, float step) {
    if (points.empty()) return {};
    if (points.size() == 1) return {points[0]};
    std::vector<Vec2> path{points[0]};
    Vec2 current = points[0];
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 p = points[i];
        // At most 40% of either neighbouring stretch, so two corners that share one never overlap.
        // With a bevel of 0.2 and stretches of 0.3 and 1, r is 0.12.
        const float r = std::min({bevel, 0.4f * glm::length(p - points[i - 1]), 0.4f * glm::length(p - points[i + 1])});
        const Vec2 entry = p + r * Towards(p, points[i - 1]);
        const Vec2 exit = p + r * Towards(p, points[i + 1]);
        if (glm::length(entry - current) > kStraightLimit) AddStraight(path, current, entry, step);
        path.push_back(entry);
        const int q = std::max(5, static_cast<int>(std::nearbyint(2 * r / step)));
        // A quadratic curve from entry to exit, pulled towards the corner p. It starts at j = 1
        // because entry is already in the path.
        for (int j = 1; j <= q; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(q);
            path.push_back((1 - t) * (1 - t) * entry + 2 * t * (1 - t) * p + t * t * exit);
        }
        current = exit;
    }
    AddStraight(path, current, points.back(), step);
    path.push_back(points.back());
    return path;
}

void WaterFlowPipe::Init() {
    localTrails.assign(kTrails, {});
    // PlayFlow rebuilds the path only when it is empty, so new points or distances need another
    // Init.
    m_Path = GenerateRoundedCornerPath(listPoints, bevelDistance, stepDistance);
    isFlowing = isCompleted = false;
}

void WaterFlowPipe::HideTrails() {
    for (PipeTrailState& state : localTrails) {
        state.tween.Kill();
        state.tween = {};
        state.isBusy = false;
        state.isShown = false;
    }
    // state.tween holds only the head's run. PlayFlow keeps no handle to the drain or the delayed
    // hiding, so they can only be reached through the object.
    TweenControl::KillAllTweenTrans(*this);
}

void WaterFlowPipe::ResetFlow() {
    isFlowing = isCompleted = false;
    HideTrails();
}

// Unlike ResetFlow, leaves isCompleted as it was.
void WaterFlowPipe::StopFlow() {
    isFlowing = false;
    HideTrails();
}

void WaterFlowPipe::SetFilled(Color) {
    isCompleted = true;
    isFlowing = false;
    HideTrails();
}

void WaterFlowPipe::SetPipeColor(Color waterColor) {
    for (PipeTrailState& state : localTrails) state.color = waterColor;
}

void WaterFlowPipe::PlayFlow(Color waterColor, Action onComplete) {
    // Counts a flow that cannot start as completed and calls onComplete at once, before PlayFlow
    // returns, so that a caller waiting for it is not left hanging.
    const auto giveUp = [&](const char* message) {
        isFlowing = false;
        isCompleted = true;
        if (message) LogError("{}", message);
        if (onComplete) onComplete();
    };
    if (listPoints.size() < 2) return giveUp("PlayFlow  : ");
    const auto free = std::ranges::find_if(
        localTrails, [](const PipeTrailState& state) { return !state.isBusy && !state.tween.IsActive(); });
    if (free == localTrails.end()) return giveUp("selectedFlow null");
    if (m_Path.empty()) m_Path = GenerateRoundedCornerPath(listPoints, bevelDistance, stepDistance);
    if (m_Path.empty()) return giveUp(nullptr);

    // The callbacks run later, so they keep the index and look the trail up again through self.
    const size_t index = static_cast<size_t>(free - localTrails.begin());
    PipeTrailState& state = *free;
    state.isBusy = true;
    state.isShown = true;
    state.color = waterColor;
    state.head = state.tail = 0;
    isFlowing = true;
    isCompleted = false;

    const Ref<WaterFlowPipe> self = *this;
    const float last = static_cast<float>(m_Path.size() - 1);
    state.tween = Tween(*this)
                      .Value(0, 1, duration,
                             [self, index, last](float p) {
                                 if (!self) return;
                                 PipeTrailState& running = self->localTrails[index];
                                 running.head = std::nearbyint(p * last);
                                 // With 41 points last is 40: halfway the head is at 20 and the
                                 // tail at 2, and at the end they are at 40 and 22.
                                 running.tail = std::max(0.0f, running.head - kSlugLength * last);
                             })
                      .Ease(Ease::Linear)
                      .OnComplete([self, index, last, onComplete] {
                          if (!self) return;
                          PipeTrailState& done = self->localTrails[index];
                          // Cleared before the search below, or this trail would count itself as
                          // still running and the flow would never complete.
                          done.tween = {};
                          done.isBusy = false;
                          const bool others = std::ranges::any_of(self->localTrails, [](const PipeTrailState& s) {
                              return s.isBusy || s.tween.IsActive();
                          });
                          if (!others) {
                              self->isFlowing = false;
                              self->isCompleted = true;
                          }
                          // Called when the head arrives, while the tail has still to drain.
                          if (onComplete) onComplete();
                          // The tail drains out after the head, as a trail fades.
                          const float from = done.tail;
                          Tween(*self).Value(from, last, self->fadeTime, [self, index](float tail) {
                              if (self) self->localTrails[index].tail = tail;
                          });
                          TweenControl::DelayCall(*self, self->fadeTime, [self, index] {
                              if (!self) return;
                              PipeTrailState& faded = self->localTrails[index];
                              // A draining trail already counts as free, so a new flow may have
                              // taken it; it then stays shown.
                              if (!faded.isBusy && !faded.tween.IsActive()) faded.isShown = false;
                          });
                      });
}

void WaterFlowPipe::Draw(DrawList& list) const {
    for (const PipeTrailState& state : localTrails) {
        if (!state.isShown || state.head <= state.tail) continue;
        // Rounds down, so the tail drains a whole segment at a time.
        const auto from = static_cast<size_t>(state.tail);
        const auto to = std::min(static_cast<size_t>(state.head), m_Path.size() - 1);
        for (size_t i = from + 1; i <= to; ++i) {
            const Vec2 a = m_Path[i - 1];
            const Vec2 b = m_Path[i];
            // Half the width, added beyond both ends of each segment as well, so that neighbouring
            // quads overlap and leave no gaps at the bends.
            const Vec2 along = Towards(a, b) * (kSlugWidth * 0.5f);
            const Vec2 side{-along.y, along.x};
            const Vec2 quad[] = {a - along - side, b + along - side, b + along + side, a - along + side};
            list.AddPolygon(quad, state.color);
        }
    }
}

}  // namespace Kavri
