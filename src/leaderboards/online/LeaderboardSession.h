#pragma once

#include <memory>

#include "core/framework/BaseController.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Subject.h"
#include "leaderboards/online/ILeaderboardBackend.h"

namespace Kavri::Online {

/// The session with the online leaderboard: a login with the device's id, retried every few seconds while it fails,
/// and the display name. A session once logged in stays so for the run.
class LeaderboardSession : public BaseController {
public:
    LeaderboardSession();

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;

    void Login();
    void UpdateDisplayName(const std::string& newName, std::function<void()> onSuccess = {});

    bool IsLoggedIn() const { return m_IsLoggedIn; }
    bool IsLoggingIn() const { return m_IsLoggingIn; }
    const std::string& EntityId() const { return m_Auth.entityId; }
    const std::string& EntityType() const { return m_Auth.entityType; }
    const AuthContext& Auth() const { return m_Auth; }
    ILeaderboardBackend& Backend() const { return *m_Backend; }
    /// For a test: another backend in place of the stand-in.
    void SetBackend(std::shared_ptr<ILeaderboardBackend> backend) { m_Backend = std::move(backend); }

    /// The game's name at the service.
    std::string titleId = "FZ1";
    engine::Subject<> OnLoginSuccess;
    engine::Subject<std::string> OnLoginFailed;

private:
    static constexpr double kRetrySeconds = 5;
    static constexpr double kMinSecondsBetweenAttempts = 2;

    void OnLoggedIn(const AuthContext& auth);
    void OnLoginError(const BackendError& error);

    std::shared_ptr<ILeaderboardBackend> m_Backend;
    AuthContext m_Auth;
    bool m_IsLoggingIn = false;
    bool m_IsLoggedIn = false;
    /// Seconds of real time since the start.
    double m_LastLoginAttemptTime = -999;
    Motion m_Retry;
};

}  // namespace Kavri::Online
