#pragma once

#include <vector>

#include "core/Kavri.h"

namespace Kavri {

/// What the two flight engines share: a pool of icons under a root that shows during a flight, and a marker that is
/// moved to the flight's end so that its anchored position is the icons' target.
class ClaimFlight : public _BaseBehaviour {
public:
    /// Icons of a pool of `poolSize`, each `iconSize` across.
    ClaimFlight(Sprite icon, int poolSize, float iconSize) : m_Icon(icon), m_PoolSize(poolSize), m_IconSize(iconSize) {}
    Layout Build();

    /// Stops the flight without its callback.
    void OffEffect();
    void ChangeSprite(Sprite sprite);

    std::vector<Ref<Node>> effectCoins;
    Ref<Node> EffectCoins;
    Ref<Node> positionStart;
    /// Not read: the flights go by time.
    float velocityCoinMove = 10;
    /// Spreads the scatter times.
    float allTimeSpawn = 0.3f;
    Motion currentSequence;
    std::vector<Ref<Node>> rewardItemFxs;

protected:
    void OnCreate() override;
    void HideIcons();

private:
    Sprite m_Icon;
    int m_PoolSize;
    float m_IconSize;
};

}  // namespace Kavri
