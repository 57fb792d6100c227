#pragma once

#include "ui/effects/ClaimFlight.h"

namespace Kavri {

/// Icons that fly from where a reward was shown to the counter that holds it, and count it up as they land. They only
/// display: the amount is in the wallet already, and the counter runs from (endMoney - moneyAdd) to endMoney. One
/// flight at a time: a new one replaces the running one, which never calls back.
class EffectCoinClaim : public ClaimFlight {
public:
    explicit EffectCoinClaim(Sprite icon = "icons/coin", int poolSize = 10, float iconSize = 96)
        : ClaimFlight(icon, poolSize, iconSize) {}

    /// Points are in world space. Gold scatters many icons, then flies them on a curve; a helper flies one on an arc.
    void SpawnEffect(Vec2 spawn, Ref<Text> txtMainMoney, Vec2 end, int moneyAdd, int endMoney, Action callback,
                     float timeFly, float scale, bool isHelper);
    /// Stops the flight without its callback, and takes its sparkles back.
    void OffEffect();
    /// A sparkle at a world point, gone 1.5 s later.
    void PlayRewardItemFx(Vec2 position, float scale);
    void ClearRewardItemFxs();

private:
    /// Readies the icons and the marker; `n` icons at the spawn point. Answers the target, in the icons' space.
    Vec2 Prepare(Vec2 spawn, Vec2 end, int n, float scale);
    void Finish(Ref<Text> text, int endMoney, const Action& callback);
};

/// The twin of EffectCoinClaim for event points: a fixed number of icons, always to the left, with a call at each
/// landing and no sparkles.
class EffectMiscClaim : public ClaimFlight {
public:
    explicit EffectMiscClaim(Sprite icon = "icons/star", int poolSize = 10, float iconSize = 96)
        : ClaimFlight(icon, poolSize, iconSize) {}

    void SpawnEffect(Vec2 spawn, Vec2 end, Ref<Text> text, int addValue, int endValue, int objQty, float timeFly,
                     float scale, const Action& onComplete, Action onCompleteAll);
    void ClearRewardItemFxs() { rewardItemFxs.clear(); }
};

/// The gold-flight curve: two quadratic segments from the scatter point to the target, the first over 60% of the way.
Vec2 CoinFlightPoint(Vec2 scatter, Vec2 target, float u);
/// The helper's arc from its start to the target.
Vec2 HelperFlightPoint(Vec2 start, Vec2 target, float u);
/// How long icon i of n takes to scatter.
float ScatterSeconds(float allTimeSpawn, int i, int n);

}  // namespace Kavri
