#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The piggy bank, which a won level fills with gold. TODO(piggy bank): its home icon (ScreenMain::UpdateStateBtnPiggy)
/// and the win screen's (ScreenLevelWin::UpdateStateBtnPiggy), its popup and its step of the home chain.
class PiggyBankFeature : public Feature {
public:
    void OnGameOver(bool isVictory) override;
    bool OnGoHome(const EventParam& param) override;
    /// What the bank holds, which its pack in the shop sells.
    std::optional<int> SavedGold() override;
};

}  // namespace Kavri
