#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Json.h"

namespace _KavriModules {

/// Redeems a gift code at the game network: the answer is the rewards it grants, as JSON text, or the empty text.
class GiftCodeModule {
public:
    /// A code that is empty, "." or ".." is refused and sends nothing.
    static void UseGiftCode(const std::string& giftCode, std::function<void(const std::string& rewards)> onDone);
    /// Built on the first redemption of a run, and kept.
    static const base::Json& Body();
    /// The address for a code, percent-encoded; none for a code that would leave its place in the path.
    static std::optional<std::string> UrlFor(std::string_view giftCode);
};

}  // namespace _KavriModules
