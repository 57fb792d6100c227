#include "services/store/DamagedEntry.h"

#include "base/Log.h"
#include "platform/Device.h"

namespace Kavri {

void SetDamagedEntryAside(std::string_view key, std::string_view entryName, std::string_view reason) {
    platform::KeyValueStore& store = platform::TheDevice().store;
    std::string keptName;
    for (int number = 1; keptName.empty() || store.HasKey(keptName); ++number) {
        keptName = fmt::format("Damaged.{}.{}", key, number);
    }
    store.MoveEntry(entryName, keptName);
    base::LogError("The saved \"{}\" is damaged ({}); it is kept as \"{}\"", key, reason, keptName);
}

}  // namespace Kavri
