/*
 * Logs the game in to the leaderboard backend and passes the outcome on as signals. Login sends
 * the device's id, and the answer goes to OnLoggedIn or OnLoginError; a failure sets a timer that
 * calls Login again. The two flags and the time of the last attempt keep attempts from overlapping
 * or crowding. A display name can be changed only after a successful login, since the request
 * carries the stored auth.
 */
#include "leaderboards/online/LeaderboardSession.h"

#include "base/Log.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/online/LocalLeaderboardBackend.h"
#include "platform/Device.h"

namespace Kavri::Online {

LeaderboardSession::LeaderboardSession() : m_Backend(std::make_shared<LocalLeaderboardBackend>()) {}

void LeaderboardSession::BehaviourAwake() {
    // Has to come before the login: the local backend builds the title into the ticket it hands
    // out.
    m_Backend->SetTitleId(titleId);
    if (PlayerPart<WeeklyLeagueRecord>().IsUnlockedLeaderboard()) Login();
}

void LeaderboardSession::Login() {
    if (!Game().isHaveLeaderboard || m_IsLoggedIn || m_IsLoggingIn) return;
    // The start value of -999 lets the first attempt through at once. A retry passes too: an
    // attempt at 10.0 s that fails at 10.1 s is repeated at about 15.1 s, well past the 2 s limit.
    if (Time::Real() - m_LastLoginAttemptTime < kMinSecondsBetweenAttempts) return;
    m_LastLoginAttemptTime = Time::Real();
    m_Retry.Kill();
    m_IsLoggingIn = true;
    base::LogInfo("[LeaderboardSession] Starting Login...");
    // The answers come on a later frame; the session lasts the whole run, but a test may end it first.
    const Ref<LeaderboardSession> self = *this;
    m_Backend->LoginWithCustomId(
        platform::TheDevice().info.id,
        [self](const AuthContext& auth) {
            if (self) self->OnLoggedIn(auth);
        },
        [self](const BackendError& error) {
            if (self) self->OnLoginError(error);
        });
}

void LeaderboardSession::OnLoggedIn(const AuthContext& auth) {
    m_IsLoggingIn = false;
    // A reply that names no player would leave every later call without one: it is a failed login like any other.
    if (auth.entityId.empty() || auth.sessionTicket.empty()) {
        OnLoginError({.report = "The login answered with no player."});
        return;
    }
    m_Auth = auth;
    m_IsLoggedIn = true;
    base::LogInfo("[LeaderboardSession] Login successful.");
    OnLoginSuccess.Emit();
}

void LeaderboardSession::OnLoginError(const BackendError& error) {
    m_IsLoggingIn = false;
    m_IsLoggedIn = false;
    base::LogError("[LeaderboardSession] Login failed: {}", error.report);
    OnLoginFailed.Emit(error.report);
    // Stops a retry that is already waiting, so that at most one timer is left to call Login.
    m_Retry.Kill();
    m_Retry = After(*this, static_cast<float>(kRetrySeconds), [this] { Login(); }).RealTime();
}

void LeaderboardSession::UpdateDisplayName(const std::string& newName, std::function<void()> onSuccess) {
    if (!Game().isHaveLeaderboard || !m_IsLoggedIn) return;
    const Ref<LeaderboardSession> self = *this;
    m_Backend->UpdateDisplayName(
        m_Auth, newName,
        [self, onSuccess = std::move(onSuccess)](const std::string& stored) {
            if (!self) return;
            base::LogInfo("[LeaderboardSession] Display name updated to: {}", stored);
            if (onSuccess) onSuccess();
        },
        [](const BackendError& error) {
            base::LogWarning("[LeaderboardSession] Display name update failed: {}", error.report);
        });
}

}  // namespace Kavri::Online
