#pragma once

#include <vector>

#include "core/Kavri.h"

namespace Kavri {

/// Icons that fly from where a reward was shown to the counter that holds it, and count it up as they land. They only
/// display: the amount is in the wallet already, and the counter runs from (endMoney - moneyAdd) to endMoney. One
/// flight at a time: a new one replaces the running one, which never calls back.
class EffectCoinClaim : public _BaseBehaviour {
public:
    /// Icons of a pool of `poolSize`, each `iconSize` across.
    explicit EffectCoinClaim(Sprite icon = "icons/coin", int poolSize = 10, float iconSize = 96)
        : m_Icon(icon), m_PoolSize(poolSize), m_IconSize(iconSize) {}
    Layout Build();

    /// Points are in world space. Gold scatters many icons, then flies them on a curve; a helper flies one on an arc.
    void SpawnEffect(Vec2 spawn, Ref<Text> txtMainMoney, Vec2 end, int moneyAdd, int endMoney, Action callback,
                     float timeFly, float scale, bool isHelper);
    /// Stops the flight without its callback.
    void OffEffect();
    void ChangeSprite(Sprite sprite);
    /// A sparkle at a world point, gone 1.5 s later.
    void PlayRewardItemFx(Vec2 position, float scale);
    void ClearRewardItemFxs();

    std::vector<Ref<Node>> effectCoins;
    Ref<Node> EffectCoins;
    Ref<Node> positionStart;
    float velocityCoinMove = 10;
    float allTimeSpawn = 0.3f;
    Motion currentSequence;
    std::vector<Ref<Node>> rewardItemFxs;

private:
    void OnCreate() override;
    Sprite m_Icon;
    int m_PoolSize;
    float m_IconSize;
    /// Readies the icons and the marker; `n` icons at the spawn point. Answers the target, in the icons' space.
    Vec2 Prepare(Vec2 spawn, Vec2 end, int n, float scale);
    void Finish(Ref<Text> text, int endMoney, const Action& callback);
};

/// The twin of EffectCoinClaim for event points: a fixed number of icons, always to the left, with a call at each
/// landing and no sparkles.
class EffectMiscClaim : public _BaseBehaviour {
public:
    explicit EffectMiscClaim(Sprite icon = "icons/star", int poolSize = 10, float iconSize = 96)
        : m_Icon(icon), m_PoolSize(poolSize), m_IconSize(iconSize) {}
    Layout Build();

    void SpawnEffect(Vec2 spawn, Vec2 end, Ref<Text> text, int addValue, int endValue, int objQty, float timeFly,
                     float scale, Action onComplete, Action onCompleteAll);
    void OffEffect();
    void ChangeSprite(Sprite sprite);
    void ClearRewardItemFxs() { rewardItemFxs.clear(); }

    std::vector<Ref<Node>> effectCoins;
    Ref<Node> EffectCoins;
    Ref<Node> positionStart;
    float velocityCoinMove = 10;
    float allTimeSpawn = 0.3f;
    Motion currentSequence;
    std::vector<Ref<Node>> rewardItemFxs;

private:
    void OnCreate() override;
    Sprite m_Icon;
    int m_PoolSize;
    float m_IconSize;
};

/// The gold-flight curve: two quadratic segments from the scatter point to the target, the first over 60% of the way.
Vec2 CoinFlightPoint(Vec2 scatter, Vec2 target, float u);
/// The helper's arc from its start to the target.
Vec2 HelperFlightPoint(Vec2 start, Vec2 target, float u);
/// How long icon i of n takes to scatter.
float ScatterSeconds(float allTimeSpawn, int i, int n);

}  // namespace Kavri
