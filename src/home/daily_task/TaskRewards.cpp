/*
 * Turns a reward of the task tables into a wallet credit: the kind is mapped to a resource, gold
 * is reported, and the converted amount is added.
 */
#include "home/daily_task/TaskRewards.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

ResourceType GetResourceTypeFromBonus(BonusDataReward type) {
    switch (type) {
        case BonusDataReward::UnlimitedLive: return ResourceType::UnlimitedLive;
        case BonusDataReward::Undo: return ResourceType::Undo;
        case BonusDataReward::Shuffle: return ResourceType::Shuffle;
        case BonusDataReward::AddTube: return ResourceType::AddTube;
        case BonusDataReward::AddOrder: return ResourceType::AddOrder;
        default: return ResourceType::Gold;
    }
}

int WalletAmountOf(BonusDataReward type, int amount) {
    // 30 minutes of unlimited lives become 1800 seconds; other kinds pass unchanged.
    return type == BonusDataReward::UnlimitedLive ? amount * kSecondsPerMinute : amount;
}

void AddTaskReward(BonusDataReward type, int amount, std::string_view position) {
    const ResourceType resource = GetResourceTypeFromBonus(type);
    // Tests the mapped resource, so kinds that fall back to gold are reported too. Without
    // services the event is skipped and the credit below still happens.
    if (resource == ResourceType::Gold) {
        if (const Ref<ServicesController> services = IDataExt::Services())
            services->PushEvent(TrackingEvent::GoldIn(std::string(position), amount, "Free"));
    }
    IDataExt::PlayerData().hybridData.AddResource(resource, WalletAmountOf(type, amount), true);
}

}  // namespace Kavri
