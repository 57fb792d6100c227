#pragma once

#include <vector>

#include "core/Kavri.h"

namespace Kavri {

/// A burst of coins in world space that gathers at a point, found in Pool.
class EffectCoinGroup : public _BaseBehaviour, public IGroup {
public:
    Layout Build();
    void LocateGroup() override;

    void ShowEffect(int addNumber, int coinNumber);
    void ShowEffect(int addNumber, int coinNumber, Vec3 posFrom, Vec3 posTo);
    void ShowTest() { ShowEffect(0, 10); }
    std::string TWEEN_ID() const;

    Template coin;
    float spawnRadius = 0.8f;
    float timeFly = 0.5f;
    std::vector<Ref<Node>> m_ListCoin;
    Ref<Node> coinMoveFromT;
    Ref<Node> coinMoveToT;
    std::function<void(int)> actionAddGold;
};

}  // namespace Kavri
