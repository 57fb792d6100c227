#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace Kavri {

/// Cards that another feature's reward gives; offered by the feature that keeps cards.
class CardGrants {
public:
    /// Draws and records them now, and answers what shows them later, which calls its action once they have been
    /// shown (at once when there is nothing to show). None while the cards' keeper is not there.
    virtual std::optional<std::function<void(engine::Action)>> GrantCards(int amount, std::string_view source) = 0;
    /// While the cards' feature is still locked, flies that many cards from `from` toward it and calls `done` once
    /// they have flown; false, leaving `done` to the caller, when it is open.
    virtual bool FlyCardsToLockedFeature(int count, engine::Ref<engine::Node> from, const engine::Action& done) = 0;

protected:
    ~CardGrants() = default;
};

}  // namespace Kavri
