#pragma once

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// The piggy bank was broken open. Its parameters are read as it is pushed, before the bank is emptied.
class OpenPiggyBank : public LevelDetail {
public:
    /// "1", or "2" for a bank that holds exactly its second milestone.
    OpenPiggyBank(std::string milestone, int tier, int accumulatedGold)
        : m_Milestone(std::move(milestone)), m_Tier(tier), m_AccumulatedGold(accumulatedGold) {}
    std::string Name() const override { return "open_piggy_bank"; }
    base::Json GetParams() const override {
        base::Json params = LevelDetail::GetParams();
        params.Set("tier", std::to_string(m_Tier));
        params.Set("accumulated_gold", m_AccumulatedGold);
        params.Set("milestone", m_Milestone);
        return params;
    }

private:
    std::string m_Milestone;
    int m_Tier;
    int m_AccumulatedGold;
};

}  // namespace Kavri::TrackingEvent
