#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// Applies the rewards of a redeemed gift code: the no-ads state, and values of the player's record by field name.
class GiftCodeController : public BaseController {
public:
    /// Starts the redemption, and answers false at once: the rewards come later.
    bool UseGiftCode(const std::string& giftCode);
    /// Each member that names a field of the player's record sets it from the member's text.
    static void ProcessPlayerData(const Json& playerData);
    static void ApplyRewards(const std::string& rewards);
    /// Rewards of other kinds have nothing to do yet.
    static void ProcessOtherData(const Json&) {}
    /// The text as a JSON value of the kind the field holds; none if it does not read as one.
    static std::optional<Json> Parse(const Json& kindOf, const std::string& text);
};

}  // namespace Kavri
