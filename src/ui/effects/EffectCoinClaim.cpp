/*
 * Flies reward icons from a spawn point to a counter and raises the shown number as they land.
 * Both SpawnEffect methods take the same path: kill the running sequence, settle the icon count
 * and the step per icon, place the icons, then insert one flight per icon at time zero of a parent
 * sequence. The landings share one count through a shared pointer, and the parent's last call
 * shows the exact end value, hides the icons and then calls back. World points become anchored
 * positions before the tweens use them.
 */
#include "ui/effects/EffectCoinClaim.h"

#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/motion/ObjectPool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "core/util/CurrencyFormat.h"
#include "core/util/RandomHelper.h"
#include "core/util/Utils.h"
#include "ui/effects/RewardSparkle.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kSparkleSeconds = 1.5f;
constexpr float kLandingSparkleScale = 0.5f;
// Extra flight seconds per icon index, so icon 9 flies 0.18 s longer than icon 0.
constexpr float kFlightStagger = 0.02f;
constexpr float kBend = 100;
constexpr float kArcLift = 150;

void ShowCount(const Ref<Text>& text, int amount) {
    if (text) text->SetText(CurrencyFormat::FormatMoney(amount));
}

/// Where a flight of `add` that ends at `end` starts its count: from what the counter shows when that lies on the
/// way, so that a counter which already shows the grant never drops back to count it again.
int CountFrom(const Ref<Text>& text, int end, int add) {
    const int from = end - add;
    const std::optional<int> shown = text ? CurrencyFormat::ReadMoney(text->GetText()) : std::nullopt;
    // With end 120 and add 20, a counter that shows 110 starts at 110, one that shows 50 starts at
    // 100, and one that shows 500 starts at 120. Without a readable number the count starts at
    // 100.
    return shown ? std::clamp(*shown, std::min(from, end), end) : from;
}

}  // namespace

Vec2 CoinFlightPoint(Vec2 scatter, Vec2 target, float u) {
    const Vec3 s(scatter, 0);
    // For scatter (0, 0) and target (300, 400) the icon first swings down and left to (-100,
    // -100), then heads for the control point (300, -100) and climbs to the target.
    const Vec3 bend = s + Vec3(-kBend, -kBend, 0);
    const Utils::QuadraticSegment segments[] = {{s, s + Vec3(0, -kBend, 0), bend, 0.6f},
                                                {bend, Vec3(target.x, s.y - kBend, 0), Vec3(target, 0), 1}};
    return Vec2(Utils::MultiQuadratic(segments, u));
}

Vec2 HelperFlightPoint(Vec2 start, Vec2 target, float u) {
    // The control point lies left of both ends and above their middle height, so the arc bows up
    // and left: from (0, 0) to (200, 400) it is (-150, 350).
    const Vec2 control(std::min(start.x, target.x) - kArcLift, (start.y + target.y) / 2 + kArcLift);
    return Vec2(Utils::Quadratic(Vec3(start, 0), Vec3(control, 0), Vec3(target, 0), std::clamp(u, 0.0f, 1.0f)));
}

float ScatterSeconds(float allTimeSpawn, int i, int n) {
    // Later icons scatter more slowly, which spaces out the landings although the flights start
    // together. With allTimeSpawn 0.5 and n 10, icon 0 takes 0.2 s and icon 9 takes 1.1 s.
    return allTimeSpawn / static_cast<float>(n) * static_cast<float>(i) * 2 + 0.2f;
}

Vec2 EffectCoinClaim::Prepare(Vec2 spawn, Vec2 end, int n, float scale) {
    EffectCoins->SetActive(true);
    positionStart->SetPosition(Vec3(end, 0));
    for (int i = 0; i < n; ++i) {
        Node& icon = *effectCoins[i];
        icon.SetPosition(Vec3(spawn, 0));
        icon.SetScale(scale);
        icon.SetActive(true);
    }
    // The marker was placed in world space; reading its anchored position back gives the target in
    // the units that the tweens write.
    return positionStart->AnchoredPosition();
}

void EffectCoinClaim::SpawnEffect(Vec2 spawn, Ref<Text> txtMainMoney, Vec2 end, int moneyAdd, int endMoney,
                                  Action callback, float timeFly, float scale, bool isHelper) {
    // Nothing to count: the callback runs before this call returns, and a running flight is left
    // alone. Going on with 0 coins would also make n 0 and divide by it below.
    if (moneyAdd <= 0) {
        if (callback) callback();
        return;
    }
    currentSequence.Kill();
    HideIcons();
    const int n = isHelper ? 1 : std::min(static_cast<int>(effectCoins.size()), moneyAdd);
    // Integer division drops the remainder: 25 over 10 icons is 2 each, so the landings add 20 and
    // Finish shows the full 25. As n is at most moneyAdd, the step is at least 1.
    const int step = moneyAdd / n;
    // The counter lives in the sequence's callbacks, which all end with it.
    auto counter = std::make_shared<int>(CountFrom(txtMainMoney, endMoney, moneyAdd));
    ShowCount(txtMainMoney, *counter);
    const Vec2 target = Prepare(spawn, end, n, scale);
    if (!isHelper) soundController()->PlaySound(Config().soundConfig->GetGoldFly());

    Motion sequence = Sequence(this);
    for (int i = 0; i < n; ++i) {
        const Ref<Node> icon = effectCoins[i];
        const Vec2 start = icon->AnchoredPosition();
        Motion flight = Sequence(this);
        if (isHelper) {
            flight = flight.Append(Tween(icon)
                                       .Value(0, 1, timeFly,
                                              [icon, start, target](float u) {
                                                  icon->SetAnchoredPosition(HelperFlightPoint(start, target, u));
                                              })
                                       .Ease(Ease::InOutQuad));
        } else {
            const Vec2 scatter =
                start + Vec2(RandomHelper::Range(-300.0f, 300.0f), RandomHelper::Range(-100.0f, 100.0f));
            const float scatterTime = ScatterSeconds(allTimeSpawn, i, n);
            flight = flight.Append(Tween(icon).MoveAnchoredTo(scatter, scatterTime).Ease(Ease::OutQuad))
                         .Append(Tween(icon)
                                     .Value(0, 1, timeFly + kFlightStagger * static_cast<float>(i),
                                            [icon, scatter, target](float u) {
                                                icon->SetAnchoredPosition(CoinFlightPoint(scatter, target, u));
                                            })
                                     .Ease(Ease::OutQuad));
        }
        // The cap matters when the count started part of the way along: at 120 of 125 with step 2
        // it goes 122, 124, 125 and stays there.
        flight = flight.Call([this, icon, txtMainMoney, counter, step, endMoney] {
            *counter = std::min(*counter + step, endMoney);
            ShowCount(txtMainMoney, *counter);
            PlayerData().Vibrate(HapticType::Selection);
            icon->SetActive(false);
            PlayRewardItemFx(icon->Position(), kLandingSparkleScale);
            EventController::RaiseEvent(EventList::GamePlay::VIBRATION_RESOURCE_UI, {.p0 = ResourceType::Gold});
        });
        sequence = sequence.Insert(0, flight);
    }
    currentSequence = sequence.Call(
        [this, txtMainMoney, endMoney, callback = std::move(callback)] { Finish(txtMainMoney, endMoney, callback); });
}

void EffectCoinClaim::Finish(Ref<Text> text, int endMoney, const Action& callback) {
    ShowCount(text, endMoney);
    EffectCoins->SetActive(false);
    // Cleared before the callback, which may start the next flight: clearing afterwards would drop
    // the handle of that new sequence, and a later Kill would miss it.
    currentSequence = {};
    if (callback) callback();
}

void EffectCoinClaim::OffEffect() {
    ClaimFlight::OffEffect();
    ClearRewardItemFxs();
}

void EffectCoinClaim::PlayRewardItemFx(Vec2 position, float scale) {
    Node& sparkle = ObjectPool::Spawn(RewardSparkle(), GetNode());
    sparkle.SetPosition(Vec3(position, 0));
    sparkle.SetScale(scale);
    rewardItemFxs.emplace_back(sparkle);
    After(sparkle, kSparkleSeconds, [this, sparkle = Ref<Node>(sparkle)] {
        // Taken off the list before it goes back to the pool, so ClearRewardItemFxs will not
        // recycle an instance that may by then be in use elsewhere.
        std::erase(rewardItemFxs, sparkle);
        ObjectPool::Recycle(sparkle);
    });
}

void EffectCoinClaim::ClearRewardItemFxs() {
    for (auto sparkle = rewardItemFxs.rbegin(); sparkle != rewardItemFxs.rend(); ++sparkle) {
        if (*sparkle && ObjectPool::IsSpawned(*sparkle)) ObjectPool::Recycle(*sparkle);
    }
    rewardItemFxs.clear();
}

void EffectMiscClaim::SpawnEffect(Vec2 spawn, Vec2 end, Ref<Text> text, int addValue, int endValue, int objQty,
                                  float timeFly, float scale, const Action& onComplete, Action onCompleteAll) {
    if (addValue <= 0) {
        if (onCompleteAll) onCompleteAll();
        return;
    }
    currentSequence.Kill();
    HideIcons();
    // At least one icon, at most the pool: objQty 0 still flies one, and objQty 20 with a pool of
    // 10 flies ten, with ten calls of onComplete.
    const int n = std::max(1, std::min(static_cast<int>(effectCoins.size()), objQty));
    // Fewer points than icons add nothing each, and only the last step shows them.
    const int step = addValue / n;
    auto counter = std::make_shared<int>(CountFrom(text, endValue, addValue));
    ShowCount(text, *counter);
    EffectCoins->SetActive(true);
    positionStart->SetPosition(Vec3(end, 0));
    const Vec2 target = positionStart->AnchoredPosition();

    Motion sequence = Sequence(this);
    for (int i = 0; i < n; ++i) {
        const Ref<Node> icon = effectCoins[i];
        icon->SetPosition(Vec3(spawn, 0));
        icon->SetScale(scale);
        icon->SetActive(true);
        const Vec2 scatter = icon->AnchoredPosition() +
                             Vec2(RandomHelper::Range(-300.0f, -100.0f), RandomHelper::Range(-100.0f, 100.0f));
        Motion flight =
            Sequence(this)
                .Append(Tween(icon).MoveAnchoredTo(scatter, ScatterSeconds(allTimeSpawn, i, n)).Ease(Ease::OutQuad))
                .Append(Tween(icon)
                            .Value(0, 1, timeFly + kFlightStagger * static_cast<float>(i),
                                   [icon, scatter, target](float u) {
                                       icon->SetAnchoredPosition(CoinFlightPoint(scatter, target, u));
                                   })
                            .Ease(Ease::OutQuad))
                .Call([icon, text, counter, step, endValue, onComplete] {
                    *counter = std::min(*counter + step, endValue);
                    ShowCount(text, *counter);
                    IDataExt::PlayerData().Vibrate(HapticType::Selection);
                    icon->SetActive(false);
                    EventController::RaiseEvent(EventList::GamePlay::VIBRATION_RESOURCE_UI, {.p0 = ResourceType::Gold});
                    if (onComplete) onComplete();
                });
        sequence = sequence.Insert(0, flight);
    }
    currentSequence = sequence.Call([this, text, endValue, onCompleteAll = std::move(onCompleteAll)] {
        ShowCount(text, endValue);
        EffectCoins->SetActive(false);
        currentSequence = {};
        if (onCompleteAll) onCompleteAll();
    });
}

}  // namespace Kavri
