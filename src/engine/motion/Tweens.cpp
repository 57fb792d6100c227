/*
 * Plays tweens and nested sequences as functions of time. Once a frame `Tweens::Advance` steps the
 * top-level states; each moves its clock and hands the elapsed time to `Seek`, which settles the
 * loop, and `Show`, which eases the progress and passes it to a setter or to the parts. Parts are
 * sought by their sequence, so their own clocks stand still. A callback may end a tween at nearly
 * every step, which is why liveness is tested again and again.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <limits>

#include "base/Guarded.h"
#include "engine/scene/World.h"

namespace engine {

TweenState::TweenState(Ref<Node> target, float duration)
    : owner(target), m_Target(target), m_Duration(std::max(duration, 0.0f)), m_BirthFrame(Time::Frame()) {}

double TweenState::Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : double{m_Duration} * loops;
}

void TweenState::Advance() {
    if (isPaused || m_BirthFrame == Time::Frame()) return;
    const float delta = isRealTime ? Time::RealDelta() : Time::Delta();
    m_Time += isReversed ? -delta : delta;
    // Running back stops at the end of the delay and only pauses, so the tween stays live and can
    // be played again. The `Seek` below still shows the start.
    if (isReversed && m_Time <= delay) {
        m_Time = delay;
        isPaused = true;
    }
    if (m_Time + kTimeSlack < delay) return;
    Seek(Elapsed(), *this);
    if (IsLive() && !isReversed && Elapsed() + kTimeSlack >= Length()) End(true);
}

void TweenState::Kill(Finish finish) {
    // An endless tween has no end to jump to, so it is ended without completing.
    const bool completes = finish == Finish::Yes && loops != kForever;
    if (completes) Seek(Length(), *this);
    if (IsLive()) End(completes);
}

void TweenState::AddPart(float start, std::unique_ptr<TweenState> part) {
    // A part's delay becomes part of its place: inserted at 1 with a delay of 0.2 and a length of
    // 0.5, it starts at 1.2 and stretches the sequence to 1.7 at least.
    start += part->delay;
    m_Duration = std::max(m_Duration, start + static_cast<float>(part->Length()));
    // Sorted by start, which `PlayParts` relies on to stop early. Equal starts keep the order in
    // which they were added.
    m_Parts.insert(std::ranges::upper_bound(m_Parts, start, {}, &Part::start), Part{start, std::move(part)});
}

void TweenState::Seek(double time, const TweenState& top) {
    const auto goesOn = [&] { return IsLive() && top.IsLive(); };
    m_IsAtRest = false;
    // `Rewind` leaves this flag set, so later loops reuse the first starting value and `onStart`
    // is not repeated.
    if (!std::exchange(m_HasBegun, true)) {
        Notify(onStart);
        if (goesOn() && begin) m_Apply = begin();
    }

    // With a duration of 0.5 and 3 loops, 1.2 falls 0.2 into cycle 2. At 1.5 it stays in cycle 2
    // and shows its full end, not the start of a fourth.
    const bool isAtEnd = time + kTimeSlack >= Length();
    int64_t cycle = isAtEnd ? loops - 1 : 0;
    if (!isAtEnd && m_Duration > 0) cycle = static_cast<int64_t>(time / m_Duration);
    // A long frame may pass several cycles. Each is shown to its end, so that parts and loop
    // callbacks are not skipped.
    while (m_Cycle < cycle && goesOn()) {
        Show(m_Duration, top);
        const int64_t next = m_Cycle + 1;
        if (loop == Loop::Restart) Rewind();
        m_Cycle = next;
        m_IsAtRest = false;
        if (goesOn()) Notify(onLoop);
    }
    m_Cycle = cycle;

    // Cycle 0 is set apart because 0 times an infinite duration would be NaN.
    const double cycleStart = cycle == 0 ? 0 : static_cast<double>(cycle) * m_Duration;
    if (goesOn()) Show(isAtEnd ? m_Duration : static_cast<float>(time - cycleStart), top);
    if (goesOn()) Notify(onUpdate);
}

void TweenState::Show(float cycleTime, const TweenState& top) {
    float progress = m_Duration > 0 ? cycleTime / m_Duration : 1;
    if (loop == Loop::Yoyo && m_Cycle % 2 == 1) progress = 1 - progress;
    const float eased = curve ? curve->Evaluate(progress) : Evaluate(ease, progress, overshoot);
    if (m_Apply) return m_Apply(eased);

    // A sequence with an endless part has no progress to ease.
    const float time = std::isinf(m_Duration) ? cycleTime : eased * m_Duration;
    // Easing can turn the time back even while the clock runs on, as when an overshoot settles.
    // The parts then have to be undone.
    if (std::exchange(m_PartsTime, time) <= time) {
        PlayParts(time, top);
    } else {
        UnplayParts(time, top);
    }
}

void TweenState::PlayParts(float time, const TweenState& top) {
    // By index, since a callback may add parts.
    for (size_t i = 0; i < m_Parts.size() && top.IsLive(); ++i) {
        TweenState& part = *m_Parts[i].tween;
        const float partTime = time - m_Parts[i].start;
        if (partTime + kTimeSlack < 0) break;
        if (m_Parts[i].isDone || !part.IsLive()) continue;
        // An endless part is never done. A finished one is marked but stays live, so that the next
        // loop can play it again.
        const bool ends = m_Parts[i].isDone = partTime + kTimeSlack >= part.Length();
        part.Seek(std::max(partTime, 0.0f), top);
        if (ends && top.IsLive()) part.NotifyComplete();
    }
}

void TweenState::UnplayParts(float time, const TweenState& top) {
    // Last part first, so that the earlier one has the final word on a shared property. With moves
    // at 0 to 1 and 1 to 2, going from 1.5 to 0.5 rewinds the second, then seeks the first to 0.5.
    for (size_t i = m_Parts.size(); i-- > 0 && top.IsLive();) {
        TweenState& part = *m_Parts[i].tween;
        const float partTime = time - m_Parts[i].start;
        if (!part.IsLive() || partTime >= part.Length()) continue;
        m_Parts[i].isDone = false;
        if (partTime < 0) {
            part.Rewind();
        } else {
            part.Seek(partTime, top);
        }
    }
}

void TweenState::Rewind() {
    // A part that has not been shown since its last rewind is skipped, so it cannot overwrite what
    // others have set.
    if (std::exchange(m_IsAtRest, true) || !IsLive()) return;
    for (auto part = m_Parts.rbegin(); part != m_Parts.rend(); ++part) {
        part->isDone = false;
        part->tween->Rewind();
    }
    if (m_Apply) m_Apply(0);
    m_PartsTime = 0;
    m_Cycle = 0;
}

void TweenState::End(bool isComplete) {
    // Expired first, so that a kill from inside a callback does not run the callbacks again.
    Expire();
    if (isComplete) NotifyComplete();
    Notify(onEnd);
}

void TweenState::NotifyComplete() const {
    Notify(call);
    Notify(onComplete);
}

void TweenState::Notify(const Action& action) const {
    if (action && owner) Guarded(action);
}

TweenState& Tweens::Add(Ref<Node> target, float duration) {
    return *m_States.emplace_back(std::make_unique<TweenState>(target, duration));
}

// The slot is left null, not erased, so that loops over the list keep their indices. `Advance`
// sweeps it out later.
std::unique_ptr<TweenState> Tweens::Take(const TweenState& state) {
    const auto place =
        std::find_if(m_States.rbegin(), m_States.rend(), [&](const auto& it) { return it.get() == &state; });
    return place != m_States.rend() ? std::move(*place) : nullptr;
}

void Tweens::Advance() {
    // The count is taken beforehand, so tweens made by callbacks wait for the next frame. Indices
    // survive the list growing; iterators would not.
    for (size_t i = 0, count = m_States.size(); i < count; ++i) {
        TweenState* state = m_States[i].get();
        if (!state || !state->IsLive()) continue;
        try {
            state->Advance();
        } catch (const std::exception& error) {
            // A setter that throws would throw again every frame.
            base::ReportUncaught(error);
            if (state->IsLive()) state->Kill(Finish::No);
        }
    }
    std::erase_if(m_States, [](const auto& state) { return !state || !state->IsLive(); });
}

int Tweens::ForEach(const std::function<bool(const TweenState&)>& matches,
                    const std::function<void(TweenState&)>& visit) {
    int found = 0;
    for (size_t i = 0, count = m_States.size(); i < count; ++i) {
        TweenState* state = m_States[i].get();
        // Tested at each turn, so a tween that an earlier visit has ended is neither visited nor
        // counted.
        if (!state || !state->IsLive() || !matches(*state)) continue;
        ++found;
        if (visit) visit(*state);
    }
    return found;
}

}  // namespace engine
