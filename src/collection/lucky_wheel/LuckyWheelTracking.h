// The lucky wheel's analytics events.
#pragma once

#include <string>

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

// One bet on the wheel with the type of reward it brought. The event holds its own copies, so
// later changes of the wheel's state do not reach it.
class SpinBet : public Level {
public:
    SpinBet(int times, int bet, std::string rewardType) : m_Times(times), m_Bet(bet), m_RwType(std::move(rewardType)) {}
    std::string Name() const override { return "spin_bet"; }
    base::Json GetParams() const override;

private:
    int m_Times;
    int m_Bet;
    std::string m_RwType;
};

// A reward received from a chest, with the energy spent. An event has room for one item type and
// its quantity, so a chest with several rewards needs one event for each.
class ReceiveSpin : public Level {
public:
    ReceiveSpin(int mile, int energySpent, std::string itemType, int quantity, int times)
        : m_Mile(mile),
          m_EnergySpent(energySpent),
          m_ItemType(std::move(itemType)),
          m_Quantity(quantity),
          m_Times(times) {}
    std::string Name() const override { return "receive_spin"; }
    base::Json GetParams() const override;

private:
    int m_Mile;
    int m_EnergySpent;
    std::string m_ItemType;
    int m_Quantity;
    int m_Times;
};

// A player joining the wheel: the way in, as text chosen by the caller, and a count of shows.
class JoinSpin : public Level {
public:
    JoinSpin(std::string joinType, int showTimes) : m_JoinType(std::move(joinType)), m_ShowTimes(showTimes) {}
    std::string Name() const override { return "join_spin"; }
    base::Json GetParams() const override;

private:
    std::string m_JoinType;
    int m_ShowTimes;
};

}  // namespace Kavri::TrackingEvent
