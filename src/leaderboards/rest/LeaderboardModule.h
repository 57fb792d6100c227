// The client of the makers' game network: accounts, leaderboards and clans over its REST API. Nothing in the shipped
// game calls it; its host is a setting, empty as shipped, and a request to an empty host is refused.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace _KavriModules {

/// Logs in with a custom id, keeps the access token that the answer gives and sends it with every later request.
/// Every operation answers once, on a later frame, with the JSON text of the reply's "data", or the empty text on any
/// failure and without sending when not logged in. Neither the id that logs in nor the token reaches the log.
class LeaderboardModule {
public:
    using Done = std::function<void(const std::string& data)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Paths on the network's host.
    struct APIUrl {
        static constexpr std::string_view BASE = "/api";
        static constexpr std::string_view LOGIN_CUSTOM = "/api/auth/login-custom";
        static constexpr std::string_view UPDATE_PLATFORM_ID = "/api/auth/account";
        static constexpr std::string_view PROFILE = "/api/auth/profile";
        static constexpr std::string_view CURRENT_CLAN = "/api/auth/my-clan";
        static constexpr std::string_view LB_GLOBAL = "/api/leaderboards/global";
        static constexpr std::string_view LB_COUNTRY = "/api/leaderboards/country";
        static constexpr std::string_view LB_GLOBAL_AROUND = "/api/leaderboards/global/around-me";
        static constexpr std::string_view LB_COUNTRY_AROUND = "/api/leaderboards/country/around-me";
        static constexpr std::string_view SUBMIT_SCORE = "/api/leaderboards/submit";
        static constexpr std::string_view USER_STATS = "/api/leaderboards/user-stats";
        static constexpr std::string_view LB_GROUP_JOIN = "/api/leaderboard-groups/join";
        static constexpr std::string_view CLAN = "/api/clans";
        static constexpr std::string_view LOCATION_INFO = "/api/location-info";
    };

    /// Seconds of game time between two tries of a login.
    static constexpr float kRetrySeconds = 5;

    /// Ends the waits of an earlier login, then tries until a login succeeds; `onDone` hears the empty text then, or
    /// when the loop is ended by a later Login. A blank id is the device's, a blank game code the application's.
    static void Login(std::string platformId, std::string gameCode, Done onDone = {});
    static bool IsLogin();

    /// On the path under the host; a GET's body becomes its query.
    static void Post(std::string_view path, std::optional<base::Json> body, bool isNeedLogin, Done onDone);
    static void Get(std::string_view path, std::optional<base::Json> body, bool isNeedLogin, Done onDone);
    static void Put(std::string_view path, std::optional<base::Json> body, bool isNeedLogin, Done onDone);

    // ---- Accounts
    static void UpdatePlatformId(const std::string& newPlatformId);
    static void GetProfile(Done onDone);
    static void UpdateProfile(Done onDone);

    // ---- Leaderboards
    static void SubmitScore(const std::string& key, int val);
    static void GetGlobalLB(const std::string& key, int page, int pageSize, Done onDone);
    static void GetCountryLB(const std::string& key, int page, int pageSize, Done onDone);
    static void GetGlobalAroundMe(const std::string& key, int pageSize, Done onDone);
    static void GetCountryAroundMe(const std::string& key, int pageSize, Done onDone);
    /// A GET, as the network has it.
    static void JoinLeaderBoardGroup(const std::string& key, const std::string& typeLB, Done onDone);

    // ---- Clans. An id that would leave its place in the path ("", "." or "..") sends nothing.
    static void CreateClan(const std::string& clanName, const std::string& description, const std::string& type,
                           int maxMembers, int requireLevel, const std::string& scoreType, const std::string& badge,
                           Done onDone);
    static void SearchClan(const std::string& search, const std::string& type, int page, int pageSize, Done onDone);
    static void GetClan(const std::string& clanId, bool includeMembers, Done onDone);
    static void GetCurrentClan(Done onDone);
    static void UpdateClanInfo(const std::string& clanId, const std::string& clanName, const std::string& description,
                               const std::string& type, const std::string& scoreType, const std::string& badge,
                               int maxMembers, int requireLevel, Done onDone);
    static void LeaveClan(const std::string& clanId, Done onDone);
    static void GetClanMember(const std::string& clanId, Done onDone);
    static void RequestJoinMember(const std::string& clanId, Done onDone);
    /// A POST, as the network has it.
    static void GetRequestJoinClan(const std::string& clanId, Done onDone);
    static void CreateClanChat(const std::string& clanId, const std::string& message, Done onDone);
    static void CreateRequestLive(const std::string& clanId, int maxHelp, Done onDone);
    static void UpdateRequestLive(const std::string& clanId, const std::string& chatId, int helpCount, int maxHelp,
                                  Done onDone);

    /// From the login's answer; sent with scores and board queries as it stands when a request is made.
    static std::optional<std::string>& CountryCode();
    static std::optional<std::string>& UserId();
    static const Headers& Header();
    /// Forgets the login, for a fresh start of the game in the same process.
    static void Reset();
};

}  // namespace _KavriModules
