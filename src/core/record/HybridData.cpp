/*
 * Keeps the player's resource counts within their limits and announces changes. AddResource is
 * where a count is changed; it then reports money to the wallet's subject and the daily tasks, and
 * raises the UI event if asked.
 */
#include "core/record/HybridData.h"

#include <algorithm>
#include <limits>

#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/WalletTransactions.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

constexpr int kLargestCount = std::numeric_limits<int>::max();

struct Transactions {
    engine::Subject<ResourceType, int> subject;
};

void ReportMoney(ResourceType type, int delta) {
    if (type == ResourceType::Gold || type == ResourceType::Currency2) WalletTransactions().Emit(type, delta);
    if (type != ResourceType::Gold) return;
    if (delta > 0) EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_EARN_GOLD, {.p0 = delta});
    // Spending is reported as a positive number, so -30 gives 30. The smallest int has no positive
    // counterpart, hence the clamp before negating.
    if (delta < 0)
        EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_SPEND_GOLD,
                                    {.p0 = -std::max(delta, -kLargestCount)});
}

}  // namespace

engine::Subject<ResourceType, int>& WalletTransactions() {
    return engine::PerWorld<Transactions>().subject;
}

int HybridData::GetResourceCount(ResourceType type) {
    // Adds a zero entry for a type not yet present, which Peek, being const, avoids.
    return DictResource[type];
}

int HybridData::Peek(ResourceType type) const {
    const auto found = DictResource.find(type);
    return found == DictResource.end() ? 0 : found->second;
}

void HybridData::AddResource(ResourceType type, int delta, bool updateGold) {
    const Limit limit = m_DictResourceLimit[type];
    // A max below 1 means no limit but that of int. The sum is made in 64 bits so it cannot
    // overflow before clamping: 3 plus 4 under a max of 5 gives 5.
    const int64_t ceiling = limit.max >= 1 ? limit.max : kLargestCount;
    const int old = GetResourceCount(type);
    const int count = static_cast<int>(std::min(std::max<int64_t>(int64_t{old} + delta, limit.min), ceiling));
    DictResource[type] = count;

    // When unlimited lives run out, ordinary lives are refilled: adding the full max to 2 of 5
    // gives 7, clamped to 5.
    if (type == ResourceType::UnlimitedLive && old >= 1 && count <= 0) {
        AddResource(ResourceType::Live, std::max(m_DictResourceLimit[ResourceType::Live].max, 0), true);
    } else if (type == ResourceType::Gold || type == ResourceType::Currency2) {
        ReportMoney(type, delta);
    }
    if (updateGold) EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = type});
}

void HybridData::SetResourceLimit(ResourceType type, int min, int max) {
    m_DictResourceLimit[type] = {min, max};
}

bool HybridData::isCanPlayWithLife() const {
    return Peek(ResourceType::UnlimitedLive) > 0 || Peek(ResourceType::Live) > 0;
}

base::Json WriteJson(const HybridData& wallet) {
    base::Json json = base::FieldsOf(const_cast<HybridData&>(wallet)).ToObject();
    // Worked out at each write from the two life counts.
    json.Set("isCanPlayWithLife", wallet.isCanPlayWithLife());
    return json;
}

}  // namespace Kavri
