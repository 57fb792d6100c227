/*
 * Plays a coin burst in two stages: coins appear at the start and spread over a disc, then fly one
 * after another to the end point. Spawned coins stay in m_ListCoin for later bursts. Both stages
 * run under one tween id, so a new burst first stops the one before it.
 */
#include "ui/effects/EffectCoinGroup.h"

#include "core/framework/EventList.h"
#include "core/motion/ObjectPool.h"
#include "core/util/RandomHelper.h"

namespace Kavri {

namespace {

constexpr float kScatterShare = 0.3f;
constexpr float kStagger = 0.02f;

}  // namespace

Layout EffectCoinGroup::Build() {
    coin = {"WorldCoin", [] { return WorldPicture("icons/coin").Scale(0.4f); }};
    // World units: the burst flies over the board, below the screens.
    return Group(Group().Bind(coinMoveFromT), Group().At(0, 3).Bind(coinMoveToT));
}

void EffectCoinGroup::LocateGroup() {
    Pool::SetByOwnClass(*this);
}

std::string EffectCoinGroup::TWEEN_ID() const {
    // Slot and generation tell instances apart, so a kill by this id stops this group's burst and
    // not another's.
    return fmt::format("EffectCoin{}.{}", GetId().slot, GetId().generation);
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber) {
    ShowEffect(addNumber, coinNumber, coinMoveFromT->Position(), coinMoveToT->Position());
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber, Vec3 posFrom, Vec3 posTo) {
    KillTweensById(TWEEN_ID());
    while (static_cast<int>(m_ListCoin.size()) < coinNumber)
        m_ListCoin.emplace_back(ObjectPool::Spawn(coin, GetNode()));
    // Resets the whole list, not just the first coinNumber: after a burst of ten, one of six must
    // also hide the other four.
    for (const Ref<Node>& each : m_ListCoin) {
        each->SetPosition(posFrom);
        each->SetActive(false);
    }
    Motion scatter = Sequence(this);
    Motion flight = Sequence(this);
    for (int k = 0; k < coinNumber; ++k) {
        const Ref<Node> each = m_ListCoin[k];
        const float angle = RandomHelper::Range(0.0f, 6.2831853f);
        // The square root spreads the coins evenly over the disc's area: a draw of 0.25 gives half
        // of spawnRadius, which encloses a quarter of the area.
        const float reach = std::sqrt(RandomHelper::Range(0.0f, 1.0f)) * spawnRadius;
        const Vec3 spot = posFrom + Vec3(std::cos(angle) * reach, std::sin(angle) * reach, 0);
        scatter = scatter.Join(Sequence(this)
                                   .Call([each] { each->SetActive(true); })
                                   .Append(Tween(each).MoveTo(spot, timeFly * kScatterShare).Ease(Ease::InQuart)));
        flight = flight.Insert(
            kStagger * static_cast<float>(k + 1),
            Tween(each).MoveTo(posTo, timeFly).Ease(Ease::InQuart).OnComplete([each] { each->SetActive(false); }));
    }
    // The first coin leaves at 0.02 s and flies for timeFly, so this runs as it lands, once, with
    // the whole amount.
    if (actionAddGold) flight = flight.CallAt(timeFly + kStagger, [this, addNumber] { actionAddGold(addNumber); });
    Sequence(this)
        .Append(scatter)
        .Append(flight)
        .Call([] { EventController::RaiseEvent(EventList::SAVE_DATA); })
        .Id(TWEEN_ID());
}

}  // namespace Kavri
