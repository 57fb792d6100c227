/*
 * Talks to the game network over HTTP: a login that repeats until it succeeds, then scores,
 * rankings, profile and clans. The login fills a state shared across the world with the token,
 * country and user id; the public methods build a path and a JSON body and pass them to Send,
 * which checks login and host and adds the shared headers. A request that cannot be sent is still
 * answered, with the empty text on a later frame, so callers must be ready for an empty answer.
 * Login differs: its callback gets the empty text on success.
 */
#include "leaderboards/rest/LeaderboardModule.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "services/modules/NetworkBase.h"
#include "services/time/Endpoints.h"

namespace _KavriModules {

namespace {

using base::Json;

/// The client's state, one to a world.
struct State {
    std::string accessToken;
    bool isLoggedIn = false;
    bool isLoggingIn = false;
    /// A new login raises it, which ends the loops of earlier ones at their next wait.
    int loginGeneration = 0;
    engine::Motion retryWait;
    std::optional<std::string> countryCode;
    std::optional<std::string> userId;
    LeaderboardModule::Headers header;
};

State& S() {
    return engine::PerWorld<State>();
}

// The result points into `text`, which has to outlive it. For " ab " the first letter is at 1 and
// the last at 2, so 2 - 1 + 1 = 2 characters are kept.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// A request answered on a later frame with the empty text, for one that is not sent.
void Refuse(LeaderboardModule::Done onDone) {
    if (!onDone) return;
    platform::TheDevice().mainThread.Post([onDone = std::move(onDone)] { onDone(""); });
}

/// The whole address, or none while the host is not set.
std::optional<std::string> UrlOf(std::string_view path) {
    const std::string& host = Kavri::Endpoints::Get().gameNetwork;
    if (host.empty()) return std::nullopt;
    return host + std::string(path);
}

/// A clan's or a chat's id as one segment of a path, or none for one that would step out of it.
std::optional<std::string> Segment(std::string_view id) {
    // An empty id would leave the path without its segment. Dots are ordinary characters in a URL
    // and need no encoding, so "." and ".." have to be refused by name.
    if (id.empty() || id == "." || id == "..") {
        base::LogError("Game network: refused an id that is no path segment");
        return std::nullopt;
    }
    return platform::UrlEncode(id);
}

// `rest` is appended as it stands, so callers pass fixed text or parts that are already encoded:
// clan "c7" with "/leave" ends in "/c7/leave".
std::optional<std::string> ClanPath(std::string_view clanId, std::string_view rest = {}) {
    const std::optional<std::string> segment = Segment(clanId);
    if (!segment) return std::nullopt;
    return fmt::format("{}/{}{}", LeaderboardModule::APIUrl::CLAN, *segment, rest);
}

/// A member without a value is left out, so that an unknown country is not sent as the text "null".
Json Members(std::initializer_list<std::pair<std::string_view, std::optional<Json>>> members) {
    Json body = Json::Object();
    for (const auto& [name, value] : members) {
        if (value) body.Set(name, *value);
    }
    return body;
}

// None while the country is unknown, which makes Members leave the field out.
std::optional<Json> Country() {
    const std::optional<std::string>& country = S().countryCode;
    return country ? std::optional<Json>(Json(*country)) : std::nullopt;
}

enum class Method { Post, Get, Put };

// The login is checked before the host. Either one missing leads to Refuse, so the caller's
// `onDone` does not run inside this call but on a later frame. `secret` is text to be masked where
// the request is logged.
void Send(Method method, std::string_view path, std::optional<Json> body, bool isNeedLogin,
          LeaderboardModule::Done onDone, std::string_view secret = {}) {
    if (isNeedLogin && !LeaderboardModule::IsLogin()) {
        base::LogError("Not logged in");
        return Refuse(std::move(onDone));
    }
    const std::optional<std::string> url = UrlOf(path);
    if (!url) {
        base::LogWarning("Game network: no host is set");
        return Refuse(std::move(onDone));
    }
    NetworkBase::Done done = [onDone = std::move(onDone)](const std::string& data) {
        if (onDone) onDone(data);
    };
    switch (method) {
        case Method::Post: NetworkBase::Post(*url, body, S().header, std::move(done), secret); break;
        case Method::Get: NetworkBase::Get(*url, body, S().header, std::move(done), secret); break;
        case Method::Put: NetworkBase::Put(*url, body, S().header, std::move(done), secret); break;
    }
}

void SendToClan(Method method, std::optional<std::string> path, std::optional<Json> body,
                LeaderboardModule::Done onDone) {
    if (!path) return Refuse(std::move(onDone));
    Send(method, *path, std::move(body), true, std::move(onDone));
}

/// What a good login answer holds; none for any other.
struct LoginAnswer {
    std::string accessToken;
    std::optional<std::string> country;
    std::optional<std::string> userId;
};

// A member of another kind counts as missing, so a user id sent as a number is read as none.
std::optional<std::string> TextAt(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    if (!value || value->GetKind() != Json::Kind::String) return std::nullopt;
    return value->AsString();
}

/// Far longer than any token or id the server gives: a longer one is a fault or an attack, and would be sent back
/// with every request.
constexpr size_t kMostTokenLength = 4096;
constexpr size_t kMostIdLength = 128;
// 16 * 1024 = 16384 bytes, which leaves room for a token of the full 4096 characters and the rest
// of the answer around it.
constexpr size_t kMostLoginAnswerBytes = 16 << 10;

/// Whether it could be a token or an id: letters, digits and the few marks that tokens are made of.
bool IsPlausible(const std::optional<std::string>& text, size_t mostLength) {
    if (!text || text->empty() || text->size() > mostLength) return false;
    // std::isalnum is undefined for negative values, which a plain char may hold for bytes above
    // 127; hence the unsigned parameter.
    return std::ranges::all_of(*text, [](unsigned char letter) {
        return std::isalnum(letter) ||
               std::string_view("-_.~+/=:").find(static_cast<char>(letter)) != std::string_view::npos;
    });
}

std::optional<LoginAnswer> ReadLoginAnswer(const std::string& data) {
    if (data.size() > kMostLoginAnswerBytes) return std::nullopt;
    try {
        const Json answer = Json::Parse(data);
        if (!answer.IsObject()) return std::nullopt;
        const std::optional<std::string> token = TextAt(answer, "accessToken");
        // The token is required. A user id may be missing, but an implausible one rejects the
        // whole answer further down.
        if (!IsPlausible(token, kMostTokenLength)) return std::nullopt;
        LoginAnswer read{.accessToken = *token};
        // Without this object the login still counts, with country and user id unknown.
        if (const Json* info = answer.Find("userInfo"); info && info->IsObject()) {
            read.country = TextAt(*info, "country");
            read.userId = TextAt(*info, "userId");
        }
        if (read.userId && !IsPlausible(read.userId, kMostIdLength)) return std::nullopt;
        return read;
    } catch (const base::JsonError&) {
        return std::nullopt;
    }
}

void RepeatLogin(int generation, std::string platformId, std::string gameCode, LeaderboardModule::Done onDone);

/// Tries again after the wait, unless a later login has ended this loop meanwhile.
void RetryLater(int generation, std::string platformId, std::string gameCode, LeaderboardModule::Done onDone) {
    State& state = S();
    state.retryWait = engine::After(
        engine::TheWorld().Root(), LeaderboardModule::kRetrySeconds,
        [generation, platformId = std::move(platformId), gameCode = std::move(gameCode), onDone = std::move(onDone)] {
            // Killing the wait in Login is not enough. If login 1 is in flight when login 2 is
            // called, 2 finds the request busy and waits. Should 1 then fail, it starts a wait of
            // its own, and this check ends it, as 1 is no longer the current generation.
            if (generation != S().loginGeneration) return;
            RepeatLogin(generation, platformId, gameCode, onDone);
        });
}

void RepeatLogin(int generation, std::string platformId, std::string gameCode, LeaderboardModule::Done onDone) {
    State& state = S();
    if (state.isLoggedIn && generation != state.loginGeneration) {
        if (onDone) onDone("");
        return;
    }
    // One login request at a time: another loop's is in flight.
    if (state.isLoggingIn) return RetryLater(generation, std::move(platformId), std::move(gameCode), std::move(onDone));
    // Stays set until the answer comes. A request refused for want of a host is answered too, so
    // the loop goes on trying.
    state.isLoggingIn = true;
    const platform::DeviceInfo& device = platform::TheDevice().info;
    // Blank ids fall back to the device's id and the package id. The callback below captures the
    // filled-in values, so retries use the same ones.
    if (Trimmed(platformId).empty()) platformId = device.id;
    if (Trimmed(gameCode).empty()) gameCode = device.packageId;
    const Json body = Members({{"playerId", Json(platformId)},
                               {"gameCode", Json(gameCode)},
                               {"platform", Json(device.IsAndroid() ? "android" : "ios")}});
    // The id that logs in is masked wherever a request is logged.
    Send(
        Method::Post, LeaderboardModule::APIUrl::LOGIN_CUSTOM, body, false,
        [generation, platformId, gameCode, onDone = std::move(onDone)](const std::string& data) mutable {
            State& now = S();
            const std::optional<LoginAnswer> answer = Trimmed(data).empty() ? std::nullopt : ReadLoginAnswer(data);
            // Has to be cleared on failure too, or each later try would find a request in flight
            // and only wait again.
            now.isLoggingIn = false;
            if (!answer) {
                // A refused, broken or tokenless answer is a failed try.
                if (!Trimmed(data).empty()) {
                    base::LogWarning("Game network: the login answer holds no plausible access token or id");
                }
                return RetryLater(generation, std::move(platformId), std::move(gameCode), std::move(onDone));
            }
            // The generation is not compared here: the success of an earlier login is taken, and a
            // later loop that is still waiting logs in again and replaces it.
            now.isLoggedIn = true;
            now.accessToken = answer->accessToken;
            now.countryCode = answer->country;
            now.userId = answer->userId;
            // Removes the token of an earlier login, so that the header holds one entry with the
            // new value.
            std::erase_if(now.header, [](const auto& entry) { return entry.first == "x-access-token"; });
            now.header.emplace_back("x-access-token", now.accessToken);
            base::LogInfo("Game network: logged in");
            // Called last, with the token in place, so that it can at once send requests that need
            // the login.
            if (onDone) onDone("");
        },
        platformId);
}

}  // namespace

// An existing login is not dropped: its token stays in use until a new one arrives. The number is
// raised before RepeatLogin receives it, which makes this the one loop that may go on retrying.
void LeaderboardModule::Login(std::string platformId, std::string gameCode, Done onDone) {
    State& state = S();
    ++state.loginGeneration;
    state.retryWait.Kill();
    RepeatLogin(state.loginGeneration, std::move(platformId), std::move(gameCode), std::move(onDone));
}

// More than a getter: it logs when it returns false, so a refused request leaves two lines, this
// one and Send's.
bool LeaderboardModule::IsLogin() {
    if (S().isLoggedIn) return true;
    base::LogInfo("<color=#ff0000ff>Post Failed</color>: Not login");
    return false;
}

void LeaderboardModule::Post(std::string_view path, std::optional<Json> body, bool isNeedLogin, Done onDone) {
    Send(Method::Post, path, std::move(body), isNeedLogin, std::move(onDone));
}

void LeaderboardModule::Get(std::string_view path, std::optional<Json> body, bool isNeedLogin, Done onDone) {
    Send(Method::Get, path, std::move(body), isNeedLogin, std::move(onDone));
}

void LeaderboardModule::Put(std::string_view path, std::optional<Json> body, bool isNeedLogin, Done onDone) {
    Send(Method::Put, path, std::move(body), isNeedLogin, std::move(onDone));
}

// Passes no callback, so neither success nor refusal is reported. A login loop still running keeps
// the id it was started with.
void LeaderboardModule::UpdatePlatformId(const std::string& newPlatformId) {
    Put(APIUrl::UPDATE_PLATFORM_ID, Members({{"playerId", Json(newPlatformId)}}), true, {});
}

void LeaderboardModule::GetProfile(Done onDone) {
    Get(APIUrl::PROFILE, std::nullopt, true, std::move(onDone));
}

void LeaderboardModule::UpdateProfile(Done onDone) {
    Put(APIUrl::PROFILE, std::nullopt, true, std::move(onDone));
}

// A score sent before the login is refused and not kept for a later try. The answer is dropped.
void LeaderboardModule::SubmitScore(const std::string& key, int val) {
    Post(APIUrl::SUBMIT_SCORE, Members({{"keyName", Json(key)}, {"value", Json(val)}, {"country", Country()}}), true,
         {});
}

void LeaderboardModule::GetGlobalLB(const std::string& key, int page, int pageSize, Done onDone) {
    Get(APIUrl::LB_GLOBAL,
        Members({{"keyName", Json(key)}, {"country", Country()}, {"page", Json(page)}, {"pageSize", Json(pageSize)}}),
        true, std::move(onDone));
}

// Sends the same body as the global ranking; the path alone picks the board.
void LeaderboardModule::GetCountryLB(const std::string& key, int page, int pageSize, Done onDone) {
    Get(APIUrl::LB_COUNTRY,
        Members({{"keyName", Json(key)}, {"country", Country()}, {"page", Json(page)}, {"pageSize", Json(pageSize)}}),
        true, std::move(onDone));
}

void LeaderboardModule::GetGlobalAroundMe(const std::string& key, int pageSize, Done onDone) {
    Get(APIUrl::LB_GLOBAL_AROUND, Members({{"keyName", Json(key)}, {"country", Country()}, {"size", Json(pageSize)}}),
        true, std::move(onDone));
}

void LeaderboardModule::GetCountryAroundMe(const std::string& key, int pageSize, Done onDone) {
    Get(APIUrl::LB_COUNTRY_AROUND, Members({{"keyName", Json(key)}, {"country", Country()}, {"size", Json(pageSize)}}),
        true, std::move(onDone));
}

void LeaderboardModule::JoinLeaderBoardGroup(const std::string& key, const std::string& typeLB, Done onDone) {
    Get(APIUrl::LB_GROUP_JOIN, Members({{"keyName", Json(key)}, {"type", Json(typeLB)}}), true, std::move(onDone));
}

namespace {

// Shared by creating and updating a clan, so an update also sends all seven fields; a caller
// cannot send just the one that changed.
Json ClanInfo(const std::string& clanName, const std::string& description, const std::string& type,
              const std::string& scoreType, const std::string& badge, int maxMembers, int requireLevel) {
    return Members({{"name", Json(clanName)},
                    {"description", Json(description)},
                    {"type", Json(type)},
                    {"scoreType", Json(scoreType)},
                    {"badge", Json(badge)},
                    {"maxMembers", Json(maxMembers)},
                    {"requireLevel", Json(requireLevel)}});
}

// RequestLive(2, 5) gives {"type": "request-live", "content": {"msg": "", "current": 2, "max":
// 5}}.
Json RequestLive(int current, int maxHelp) {
    return Members({{"type", Json("request-live")},
                    {"content", Members({{"msg", Json("")}, {"current", Json(current)}, {"max", Json(maxHelp)}})}});
}

}  // namespace

void LeaderboardModule::CreateClan(const std::string& clanName, const std::string& description, const std::string& type,
                                   int maxMembers, int requireLevel, const std::string& scoreType,
                                   const std::string& badge, Done onDone) {
    // ClanInfo takes its arguments in another order than this method. `type`, `scoreType` and
    // `badge` are all strings, so the compiler would not notice them swapped.
    Post(APIUrl::CLAN, ClanInfo(clanName, description, type, scoreType, badge, maxMembers, requireLevel), true,
         std::move(onDone));
}

void LeaderboardModule::SearchClan(const std::string& search, const std::string& type, int page, int pageSize,
                                   Done onDone) {
    Get(APIUrl::CLAN,
        Members({{"search", Json(search)}, {"type", Json(type)}, {"page", Json(page)}, {"pageSize", Json(pageSize)}}),
        true, std::move(onDone));
}

void LeaderboardModule::GetClan(const std::string& clanId, bool includeMembers, Done onDone) {
    // The query travels as `rest`, which ClanPath does not encode, so its question mark survives.
    SendToClan(Method::Get, ClanPath(clanId, includeMembers ? "?includeMembers=True" : "?includeMembers=False"),
               std::nullopt, std::move(onDone));
}

void LeaderboardModule::GetCurrentClan(Done onDone) {
    Get(APIUrl::CURRENT_CLAN, std::nullopt, true, std::move(onDone));
}

void LeaderboardModule::UpdateClanInfo(const std::string& clanId, const std::string& clanName,
                                       const std::string& description, const std::string& type,
                                       const std::string& scoreType, const std::string& badge, int maxMembers,
                                       int requireLevel, Done onDone) {
    SendToClan(Method::Put, ClanPath(clanId),
               ClanInfo(clanName, description, type, scoreType, badge, maxMembers, requireLevel), std::move(onDone));
}

void LeaderboardModule::LeaveClan(const std::string& clanId, Done onDone) {
    SendToClan(Method::Put, ClanPath(clanId, "/leave"), std::nullopt, std::move(onDone));
}

void LeaderboardModule::GetClanMember(const std::string& clanId, Done onDone) {
    SendToClan(Method::Get, ClanPath(clanId, "/members"), std::nullopt, std::move(onDone));
}

void LeaderboardModule::RequestJoinMember(const std::string& clanId, Done onDone) {
    SendToClan(Method::Post, ClanPath(clanId, "/join-request"), std::nullopt, std::move(onDone));
}

void LeaderboardModule::GetRequestJoinClan(const std::string& clanId, Done onDone) {
    SendToClan(Method::Post, ClanPath(clanId, "/join-request"), std::nullopt, std::move(onDone));
}

void LeaderboardModule::CreateClanChat(const std::string& clanId, const std::string& message, Done onDone) {
    // A chat entry is a type with a content object; a request for lives goes to the same path
    // under another type.
    SendToClan(Method::Post, ClanPath(clanId, "/chats"),
               Members({{"type", Json("string")}, {"content", Members({{"msg", Json(message)}})}}), std::move(onDone));
}

void LeaderboardModule::CreateRequestLive(const std::string& clanId, int maxHelp, Done onDone) {
    // Starts the count at 0; UpdateRequestLive later sends a new count to the entry by its chat
    // id.
    SendToClan(Method::Post, ClanPath(clanId, "/chats"), RequestLive(0, maxHelp), std::move(onDone));
}

void LeaderboardModule::UpdateRequestLive(const std::string& clanId, const std::string& chatId, int helpCount,
                                          int maxHelp, Done onDone) {
    const std::optional<std::string> chat = Segment(chatId);
    // A bad chat id has to become a missing path here, which SendToClan turns into an empty
    // answer. A good one is already encoded, as ClanPath requires of `rest`.
    SendToClan(Method::Put, chat ? ClanPath(clanId, "/chats/" + *chat) : std::nullopt, RequestLive(helpCount, maxHelp),
               std::move(onDone));
}

// A mutable reference into the state: a country set here goes out with the next scores and ranking
// requests, until a successful login overwrites it.
std::optional<std::string>& LeaderboardModule::CountryCode() {
    return S().countryCode;
}

std::optional<std::string>& LeaderboardModule::UserId() {
    return S().userId;
}

// Refers to the live headers, which a later login changes; copy them to keep a fixed set.
const LeaderboardModule::Headers& LeaderboardModule::Header() {
    return S().header;
}

void LeaderboardModule::Reset() {
    // Killed first, since the assignment below replaces the handle to the wait. Token, headers,
    // country and generation then start over.
    S().retryWait.Kill();
    S() = State{};
}

}  // namespace _KavriModules
