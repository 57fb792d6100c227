/*
 * Moves a won sprite to an icon as a per-frame coroutine: wait, rise, hover, then a curved flight
 * that shrinks it and signals arrival. Two helpers serve the landing, one with a sparkle and a
 * punch of the icon, the other by placing the gain label.
 */
#include "ui/effects/IconFlight.h"

#include <algorithm>

#include "ui/effects/GroupFx.h"

namespace Kavri {

namespace {

/// From the icon's middle to the label's: past the icon's half width and a margin, by half a label of two digits.
constexpr float kGainLabelBeside = 135;
/// The middle of an event icon's picture, above that of its frame.
constexpr float kGainLabelHeight = 12;

}  // namespace

Routine FlyIntoIcon(Ref<Node> sprite, Vec2 start, Vec2 floating, Ref<Node> icon, Action onArrival,
                    IconFlightTimes times) {
    if (times.delay > 0) co_await Seconds(times.delay);
    // Checked after the delay, since either may go away during the wait; onArrival then does not
    // run.
    if (!sprite || !icon) co_return;
    const Vec2 end = Vec2(icon->Position());
    sprite->SetPosition(start);
    sprite->SetScale(1);
    sprite->SetActive(true);
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / times.rise, 0.0f, 1.0f);
        sprite->SetPosition(start + (floating - start) * (1 - (1 - t) * (1 - t) * (1 - t)));
        if (t >= 1) break;
        co_await NextFrame();
    }
    sprite->SetPosition(floating);
    co_await Seconds(times.hover);
    const Vec2 control = (floating + end) * 0.5f + Vec2(1, 1.5f);
    bool hasArrived = false;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / times.fly, 0.0f, 1.0f);
        const float e = 1 - (1 - t) * (1 - t) * (1 - t) * (1 - t);
        sprite->SetPosition((1 - e) * (1 - e) * floating + 2 * (1 - e) * e * control + e * e * end);
        if (1 - t < times.shrinkOver || times.shrinkOver >= 1) sprite->SetScale(1 - t);
        // The arrival time is in seconds, not a share of the flight: at 0.6 of 0.8 s the ease-out
        // has brought e to 0.996. An arrival later than fly may not be reached, as the loop ends
        // at fly.
        if (!hasArrived && elapsed >= times.arrival) {
            hasArrived = true;
            if (onArrival) onArrival();
        }
        if (t >= 1) break;
        co_await NextFrame();
    }
    sprite->SetPosition(end);
    sprite->SetScale(0);
    sprite->SetActive(false);
}

void PlayIconArrival(Node& icon, Vec2 at) {
    if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->PlayRewardItemFx(at, 0.5f);
    // Arrivals can overlap; without the reset a second punch would start from whatever scale the
    // first had reached.
    KillTweens(icon);
    icon.SetScale(1);
    Tween(icon).PunchScale({.amount = Vec3(0.12f), .vibrato = 4, .elasticity = 0.35f}, 0.25f).Ease(Ease::OutSine);
}

void PlaceGainLabel(Node& label, const Node& icon, Vec2 middle) {
    // An icon to the right of middle gets its label on the left, at -135; one at the same x or
    // further left gets +135.
    const float side = icon.Position().x > middle.x ? -1.0f : 1.0f;
    label.SetAnchoredPosition({side * kGainLabelBeside, kGainLabelHeight});
}

}  // namespace Kavri
