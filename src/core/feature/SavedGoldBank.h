#pragma once

namespace Kavri {

/// A bank of saved gold, whose pack in the shop sells what it holds; offered by the feature that keeps it.
class SavedGoldBank {
public:
    virtual int SavedGold() const = 0;

protected:
    ~SavedGoldBank() = default;
};

}  // namespace Kavri
