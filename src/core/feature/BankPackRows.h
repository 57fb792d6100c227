#pragma once

#include <string>
#include <vector>

#include "engine/ui/Layout.h"

namespace Kavri {

struct ResourceConfig;

/// The shop's rows that sell a bank of saved gold; offered by the feature that sells packs.
class BankPackRows {
public:
    /// A row, `width` wide, that sells these resources under that name, whose Gold is what the bank holds, as the row
    /// shows. Its button grants them, and then `onGranted` runs.
    virtual engine::Layout BuildBankPackRow(const std::string& name, const std::vector<ResourceConfig>& resources,
                                            float width, engine::Action onGranted) = 0;

protected:
    ~BankPackRows() = default;
};

}  // namespace Kavri
