#pragma once

#include "engine/scene/Component.h"

/// Tries the game network by hand: it logs in as it starts, with the configured game code, and offers three requests
/// whose answers it drops. No shipped scene holds it.
class LeaderboardController : public engine::Component {
public:
    void TestSubmitScore();
    void TestGetGlobalLB();
    void TestGetCountryLB();

private:
    void OnStart() override;
};
