#pragma once

#include <vector>

#include "core/framework/BaseController.h"
#include "home/endless_portal/EndlessPortalConfig.h"

namespace Kavri::EndlessPortal {

/// Runs the portal's windows on the local clock: a window of days in which the chain's nodes are claimed in order,
/// then a new window from the first node. What is claimed lives in the player's record.
class EndlessPortalController : public BaseController {
public:
    EndlessPortalController();

    bool IsActive() const override { return true; }
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPause) override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    bool IsAvailable() const;
    int TimeLeft() const { return static_cast<int>(timeLeft); }
    const std::vector<RewardBundle>& GetVisibleNodes() const { return visibleNodes; }
    /// Goes on with the window that the clock is still in, or starts one where the portal is available.
    void RetrieveOrStartEvent();
    /// A new window from the first node; the window that ends is summed up unless this is the first.
    void StartEvent(bool isFirstTime);
    void UpdateVisibleNodes();
    /// Credits the node, and moves the chain on when the node is of the window that runs.
    void ClaimNode(const RewardBundle& node);
    /// For testers: the window ends in `sec` seconds.
    void SetTimeLeft(int sec);

    const EndlessPortalConfig& config() const { return *m_Config; }
    bool isEventActive = false;

private:
    /// Seconds since the window began, by the clock.
    double SecondsIntoWindow() const;
    double WindowSeconds() const;

    std::shared_ptr<const EndlessPortalConfig> m_Config;
    /// In seconds. A float would not notice a frame at a few days.
    double timeLeft = 0;
    std::vector<RewardBundle> visibleNodes;
    bool lostFocus = false;
};

}  // namespace Kavri::EndlessPortal
