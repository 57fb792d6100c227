/*
 * Logs in on start and offers three hand-run requests on the "Level" key, which the module refuses
 * until the login has succeeded.
 */
#include "leaderboards/rest/LeaderboardController.h"

#include "core/state/ConfigFile.h"
#include "leaderboards/rest/GameNetworkConfig.h"
#include "leaderboards/rest/LeaderboardModule.h"

using _KavriModules::LeaderboardModule;

void LeaderboardController::OnStart() {
    // The empty platform id makes the module use the device's own.
    LeaderboardModule::Login({}, Kavri::Authored<Kavri::GameNetworkConfig>().gameCode);
}

void LeaderboardController::TestSubmitScore() {
    LeaderboardModule::SubmitScore("Level", 100);
}

void LeaderboardController::TestGetGlobalLB() {
    LeaderboardModule::GetGlobalLB("Level", 1, 100, {});
}

void LeaderboardController::TestGetCountryLB() {
    LeaderboardModule::GetCountryLB("Level", 1, 100, {});
}
