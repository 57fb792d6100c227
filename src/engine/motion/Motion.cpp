// The handle to a tween, and finding tweens by owner or id.
#include "engine/motion/Tweens.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Writes one setting if the tween still exists. On a handle whose tween is gone it does nothing,
// so a chain of settings can run on without checks.
template <class T, class Value>
void Set(const Ref<TweenState>& state, T TweenState::*field, Value&& value) {
    if (TweenState* target = state.Get()) target->*field = std::forward<Value>(value);
}

// The node is resolved once, when the filter is made, and then compared by identity with each
// tween's current owner.
auto HasOwner(AnyNode owner) {
    return [node = owner.Get()](const TweenState& state) { return state.owner.Get() == node; };
}

// An empty id matches nothing, so tweens that were never given one are not found together. The
// filter keeps a view of the id, so the caller's string must last until the search is over.
auto HasId(std::string_view id) {
    return [id](const TweenState& state) { return !id.empty() && state.id == id; };
}

auto Killer(Finish finish) {
    return [finish](TweenState& state) { state.Kill(finish); };
}

}  // namespace

// Drops any curve set earlier, so that the last of the two Ease calls in a chain is the one left
// in force.
Motion Motion::Ease(engine::Ease ease, float overshoot) const {
    Set(m_State, &TweenState::ease, ease);
    Set(m_State, &TweenState::overshoot, overshoot);
    Set(m_State, &TweenState::curve, std::nullopt);
    return *this;
}

// Only the curve is set here; the named ease and its overshoot stay stored beneath it.
Motion Motion::Ease(Curve curve) const {
    Set(m_State, &TweenState::curve, std::move(curve));
    return *this;
}

Motion Motion::Delay(float seconds) const {
    Set(m_State, &TweenState::delay, std::max(seconds, 0.0f));
    return *this;
}

Motion Motion::Loops(int count, Loop loop) const {
    // Any negative count means forever, and 0 is raised to 1, so a tween has at least one cycle.
    Set(m_State, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    Set(m_State, &TweenState::loop, loop);
    return *this;
}

Motion Motion::RealTime(bool isRealTime) const {
    Set(m_State, &TweenState::isRealTime, isRealTime);
    return *this;
}

Motion Motion::Id(std::string id) const {
    Set(m_State, &TweenState::id, std::move(id));
    return *this;
}

// Searches by owner read this field, so KillTweens and CountTweens follow the new owner from here
// on.
Motion Motion::OwnedBy(AnyNode owner) const {
    Set(m_State, &TweenState::owner, owner.Get());
    return *this;
}

Motion Motion::OnStart(Action action) const {
    Set(m_State, &TweenState::onStart, std::move(action));
    return *this;
}

Motion Motion::OnUpdate(Action action) const {
    Set(m_State, &TweenState::onUpdate, std::move(action));
    return *this;
}

Motion Motion::OnLoop(Action action) const {
    Set(m_State, &TweenState::onLoop, std::move(action));
    return *this;
}

Motion Motion::OnComplete(Action action) const {
    Set(m_State, &TweenState::onComplete, std::move(action));
    return *this;
}

Motion Motion::OnEnd(Action action) const {
    Set(m_State, &TweenState::onEnd, std::move(action));
    return *this;
}

Motion Motion::OnWaypoint(std::function<void(int)> action) const {
    Set(m_State, &TweenState::onWaypoint, std::move(action));
    return *this;
}

// Marks the present end of the sequence as the join time before inserting there. In a sequence 2
// seconds long the part starts at 2, and a Join that follows starts at 2 beside it, not after it.
Motion Motion::Append(Motion part) const {
    if (m_State) m_State->joinTime = m_State->CycleLength();
    return Join(part);
}

Motion Motion::Join(Motion part) const {
    // The 0 stands in only when the sequence is gone, and then Insert kills the part without using
    // the time.
    return Insert(m_State ? m_State->joinTime : 0, part);
}

Motion Motion::Insert(float time, Motion part) const {
    // With the sequence gone, the part is killed so that it does not play on its own. If the
    // part's handle is the empty one, the Kill does nothing.
    if (!m_State || !part.m_State) {
        // Take hands over ownership from the world's tweens to the sequence. If it returns null,
        // nothing is added.
        part.Kill();
    } else if (std::unique_ptr<TweenState> taken = PerWorld<Tweens>().Take(*part.m_State)) {
        m_State->AddPart(std::max(time, 0.0f), std::move(taken));
    }
    return *this;
}

Motion Motion::Interval(float seconds) const {
    // Appending an empty handle adds no part but still moves the join time to the end. A Join
    // after an interval therefore starts together with the interval, while an Append starts after
    // it.
    Append(Motion());
    if (m_State) m_State->Lengthen(seconds);
    return *this;
}

Motion Motion::Call(Action action) const {
    // The action becomes a part of zero seconds with the sequence's owner. If the sequence is gone
    // no tween is made, so the action is dropped.
    return m_State ? Append(After(m_State->owner, 0, std::move(action))) : *this;
}

Motion Motion::CallAt(float time, Action action) const {
    // Unlike Call, this leaves the join time alone, so a later Join still starts with the last
    // appended part.
    return m_State ? Insert(time, After(m_State->owner, 0, std::move(action))) : *this;
}

bool Motion::IsActive() const {
    return m_State && m_State->IsLive();
}

bool Motion::IsPlaying() const {
    return IsActive() && !m_State->isPaused;
}

float Motion::Duration() const {
    return m_State ? static_cast<float>(m_State->Length()) : 0;
}

float Motion::Elapsed() const {
    return m_State ? static_cast<float>(m_State->Elapsed()) : 0;
}

void Motion::Pause() const {
    Set(m_State, &TweenState::isPaused, true);
}

void Motion::Play() const {
    // Playing also turns a reversed tween forward again; there is no separate call for that.
    Set(m_State, &TweenState::isPaused, false);
    Set(m_State, &TweenState::isReversed, false);
}

void Motion::Reverse() const {
    Set(m_State, &TweenState::isPaused, false);
    Set(m_State, &TweenState::isReversed, true);
}

void Motion::Kill(Finish finish) const {
    // The check makes a repeated Kill, or one on an empty handle, do nothing.
    if (IsActive()) m_State->Kill(finish);
}

// Begins with zero seconds of its own and gets its length from what is added. Linear is set here
// so that the sequence does not ease its own progress on top of the easing of its parts.
Motion Sequence(AnyNode owner) {
    return Motion(PerWorld<Tweens>().Add(owner.Get(), 0)).Ease(Ease::Linear);
}

Motion After(AnyNode owner, float seconds, Action action) {
    // The tween moves nothing itself; it carries only its length and the call.
    TweenState& state = PerWorld<Tweens>().Add(owner.Get(), seconds);
    state.call = std::move(action);
    return Motion(state);
}

int KillTweens(AnyNode owner, Finish finish) {
    return PerWorld<Tweens>().ForEach(HasOwner(owner), Killer(finish));
}

int KillTweensById(std::string_view id, Finish finish) {
    return PerWorld<Tweens>().ForEach(HasId(id), Killer(finish));
}

int CountTweens(AnyNode owner) {
    // Without an action the matching tweens are left as they are and only their number is used.
    return PerWorld<Tweens>().ForEach(HasOwner(owner), nullptr);
}

int CountTweensById(std::string_view id) {
    return PerWorld<Tweens>().ForEach(HasId(id), nullptr);
}

int CountAllTweens() {
    return PerWorld<Tweens>().ForEach([](const TweenState&) { return true; }, nullptr);
}

}  // namespace engine
