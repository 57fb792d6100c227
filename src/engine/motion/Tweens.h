// The machinery behind Tween.h.
#pragma once

#include <optional>

#include "engine/motion/Tween.h"

namespace engine {

/// Thirty frames of 1/60 s must count as half a second, however they round.
inline constexpr double kTimeSlack = 1e-4;

/// A tween, or a sequence of them. What it shows depends only on its time, so it can loop, rewind and jump to its end.
class TweenState : public Object {
public:
    /// Shows an eased progress.
    using Apply = std::function<void(float)>;

    TweenState(Ref<Node> target, float duration);

    /// Neither ended nor orphaned.
    bool IsLive() const { return IsAlive() && owner && m_Target; }
    double Length() const;
    double Elapsed() const { return std::max(m_Time - delay, 0.0); }
    float CycleLength() const { return m_Duration; }

    void Advance();
    void Kill(Finish finish);
    /// Lengthens a sequence to hold the part.
    void AddPart(float start, std::unique_ptr<TweenState> part);
    void Lengthen(float seconds) { m_Duration += std::max(seconds, 0.0f); }

    Ref<Node> owner;
    std::string id;
    /// Reads the starting value, once, and returns what shows the progress.
    std::function<Apply()> begin;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool isRealTime = false;
    bool isPaused = false;
    bool isReversed = false;
    /// Where a sequence's last appended part starts.
    float joinTime = 0;

    /// What a delayed call calls; it runs ahead of `onComplete`.
    Action call;
    Action onStart;
    Action onUpdate;
    Action onLoop;
    Action onComplete;
    Action onEnd;
    std::function<void(int)> onWaypoint;

private:
    struct Part {
        float start;
        std::unique_ptr<TweenState> tween;
        bool isDone = false;
    };

    // `top` is the outermost tween: once a callback has ended that, nothing more may happen.
    void Seek(double time, const TweenState& top);
    void Show(float cycleTime, const TweenState& top);
    void PlayParts(float time, const TweenState& top);
    void UnplayParts(float time, const TweenState& top);
    void Rewind();
    void End(bool isComplete);
    void NotifyComplete() const;
    void Notify(const Action& action) const;

    Ref<Node> m_Target;
    float m_Duration;
    int64_t m_BirthFrame;
    Apply m_Apply;
    std::vector<Part> m_Parts;
    double m_Time = 0;
    float m_PartsTime = 0;
    int64_t m_Cycle = 0;
    bool m_HasBegun = false;
    bool m_IsAtRest = true;
};

/// Every tween that is not a part of another, in the order made.
class Tweens {
public:
    TweenState& Add(Ref<Node> target, float duration);
    /// Hands a tween over to a sequence; none if it already belongs to one.
    std::unique_ptr<TweenState> Take(const TweenState& state);
    void Advance();

    /// Calls `visit` for each live tween that matches, and counts them.
    int ForEach(const std::function<bool(const TweenState&)>& matches, const std::function<void(TweenState&)>& visit);

private:
    std::vector<std::unique_ptr<TweenState>> m_States;
};

}  // namespace engine
