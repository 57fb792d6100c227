/*
 * Sends the player's trophies to the online leaderboard and fetches the ranking back as rows ready
 * to show. GetLeaderboard answers from the list kept in WeeklyLeagueRecord while that is fresh,
 * and otherwise fetches pages, in parallel when there is a controller to run the routine and one
 * after another when there is none. Both ways end in MapRankings, and a complete result replaces
 * the kept list and its load time. The backend calls need a logged-in LeaderboardSession, and
 * their answers arrive on later frames, so the service must outlive its requests.
 */
#include "leaderboards/online/LeaderboardService.h"
#include "core/framework/EventList.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/GameConfig.h"
#include "core/util/RandomHelper.h"
#include "devtools/CheatCode.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/online/LeaderboardSession.h"
#include "platform/Device.h"
#include "services/hub/ServicesController.h"

namespace Kavri::Online {
namespace {

constexpr std::string_view kDefaultBoard = "FizzoraScore";
constexpr std::string_view kDefaultTestBoard = "FizzoraScoreTest";
// Carries its own leading bar, so in the metadata it forms a third field, which ReadMetadata
// skips.
constexpr std::string_view kTestMark = "|IsTestData";
constexpr int kTooManyRequests = 429;
constexpr int kDefaultRetrySeconds = 5;
// Checked after a page has been added, so the total can pass this by less than one page.
constexpr int kMostFallbackEntries = 1000;
/// Of the entity id, in the name of a player who has none.
constexpr size_t kNameIdLength = 6;
constexpr int kBotCountries = 8;

// Returns the live record, not a copy: a change made through it is seen at once by every other
// user of the record.
WeeklyLeagueRecord& League() {
    return PlayerPart<WeeklyLeagueRecord>();
}

// The whole text has to be a number that fits an int. Empty text, "12a" and an overflowing value
// all give 0, so a malformed entry from the service cannot stop the list from being built.
int ToInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The pages of a parallel fetch, answered in any order.
struct Pages {
    // Sized up front, one slot per page, so that an answer can be stored by its page number
    // whenever it arrives.
    std::vector<std::vector<BackendEntry>> slots = std::vector<std::vector<BackendEntry>>(LeaderboardService::kPages);
    int answered = 0;
    bool failed = false;
    std::string error;
};

}  // namespace

// The pointer is null when no session is registered, and it owns nothing. Fetch it again for each
// use instead of keeping it across frames.
LeaderboardSession* LeaderboardService::Session() {
    const Ref<LeaderboardSession> session = Controllers::Get<LeaderboardSession>();
    return session ? &*session : nullptr;
}

std::string LeaderboardService::LeaderboardName() const {
    // The config is checked before the device, so without one every device gets kDefaultBoard.
    // With one, an empty board name falls back to the default of its kind.
    if (!m_Controller || !m_Controller->config) return std::string(kDefaultBoard);
    const LeaderboardConfigV2& config = *m_Controller->config;
    if (IsTestDevice()) {
        return config.testLeaderboardName.empty() ? std::string(kDefaultTestBoard) : config.testLeaderboardName;
    }
    return config.leaderboardName.empty() ? std::string(kDefaultBoard) : config.leaderboardName;
}

double LeaderboardService::GetLeaderboardCooldown() const {
    // Without a config, the default written in LeaderboardConfigV2 itself applies, so the number
    // lives in one place.
    return m_Controller && m_Controller->config ? m_Controller->config->getLeaderboardCooldown
                                                : LeaderboardConfigV2{}.getLeaderboardCooldown;
}

double LeaderboardService::SubmitScoreCooldown() const {
    return m_Controller && m_Controller->config ? m_Controller->config->submitScoreCooldown
                                                : LeaderboardConfigV2{}.submitScoreCooldown;
}

bool LeaderboardService::CanSubmitScore() const {
    return engine::Time::Game() - m_LastSubmitTime >= SubmitScoreCooldown();
}

bool LeaderboardService::IsCacheExpired() const {
    const int64_t loaded = League().lastTickLoadLeaderboard;
    // A load time of 0 means never loaded or invalidated, and counts as expired whatever the
    // cooldown. Otherwise the age is taken from the clock time kept in the record, unlike the
    // submit cooldown, which runs on game time.
    return loaded == 0 || (engine::Time::Now() - base::DateTime{loaded}).TotalSeconds() >= GetLeaderboardCooldown();
}

void LeaderboardService::MarkServerLoadTime() {
    League().lastTickLoadLeaderboard = engine::Time::Now().ticks;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void LeaderboardService::InvalidateCache() {
    League().lastTickLoadLeaderboard = 0;
    League().cachedLeaderboardList.reset();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

std::optional<LeagueRows> LeaderboardService::GetCachedList() const {
    // Copies the list but not its rows, which are shared pointers: a caller that edits a row edits
    // the cached one too.
    return League().cachedLeaderboardList;
}

std::string LeaderboardService::Metadata(int country, int avatar, bool isTest) {
    // Country 3 and avatar 12 give "3|12", or "3|12|IsTestData" from a test device. ReadMetadata
    // depends on this order.
    return fmt::format("{}|{}{}", country, avatar, isTest ? kTestMark : "");
}

std::pair<int, int> LeaderboardService::ReadMetadata(const std::string& metadata) {
    const auto bar = metadata.find('|');
    if (bar == std::string::npos) return {0, 0};
    const std::string_view rest = std::string_view(metadata).substr(bar + 1);
    // For "3|12|IsTestData" the first bar is at 1 and the rest is "12|IsTestData", which is cut at
    // its own bar to give {3, 12}. Without a second bar the find returns npos and the whole rest
    // is taken as the avatar.
    return {ToInt(std::string_view(metadata).substr(0, bar)), ToInt(rest.substr(0, rest.find('|')))};
}

// onError is called without a check and must be set, while onSuccess may be empty. The early
// refusals call onError before this method returns, so a caller must be ready for an answer during
// the call itself.
void LeaderboardService::SubmitScore(int score, std::function<void()> onSuccess, Failed onError) {
    if (!League().IsUnlockedLeaderboard()) return onError("Leaderboard not unlocked yet.");
    if (!CanSubmitScore()) {
        base::LogWarning("SubmitScore request rate-limited.");
        return onError("Submit score rate-limited. Please wait.");
    }
    // The cooldown starts with the attempt, not with its success, so an attempt that fails from
    // here on uses it up as well.
    m_LastSubmitTime = engine::Time::Game();
    LeaderboardSession* session = Session();
    if (!session || !session->IsLoggedIn()) return onError("Leaderboard not logged in.");
    const int country = LeaderboardControllerV2::GetPersistentCountryID();
    const int avatar = IDataExt::PlayerData().playerInfo.avaId;
    base::LogInfo("[LeaderboardService] Submitting score: {} to server...", score);
    session->Backend().UpdateLeaderboardEntry(
        session->Auth(), LeaderboardName(), session->EntityId(), {std::to_string(score)},
        Metadata(country, avatar, IsTestDevice()),
        [this, score, country, avatar, onSuccess = std::move(onSuccess)] {
            base::LogInfo("[LeaderboardService] Score submitted successfully: {}", score);
            if (onSuccess) onSuccess();
            // Brings the kept list in line with the new score without another fetch. It runs after
            // onSuccess, so a callback that reads the cache still finds the old row.
            UpdateSelfInCache(score, country, avatar);
        },
        [onError](const BackendError& error) {
            base::LogWarning("[LeaderboardService] SubmitScore failed: {}", error.report);
            onError(error.report);
        });
}

void LeaderboardService::GetLeaderboard(Got onSuccess, Failed onError, std::function<void()> onAllDataReady,
                                        bool forceRefresh) {
    if (!League().IsUnlockedLeaderboard()) return onError("Leaderboard not unlocked yet.");
    const std::optional<LeagueRows> cache = GetCachedList();
    // An empty list counts as no cache, so a fetch that found nobody is tried again at the next
    // call even within the cooldown.
    const bool hasCache = cache && !cache->empty();
    if (!hasCache || forceRefresh || IsCacheExpired()) {
        LeaderboardSession* session = Session();
        if (session && session->IsLoggedIn()) {
            if (m_Controller) {
                m_Controller->StartRoutine(
                    FetchLeaderboardParallel(std::move(onSuccess), std::move(onError), std::move(onAllDataReady)));
            } else {
                FetchLeaderboardPagesFallback(1, {}, std::move(onSuccess), std::move(onError),
                                              std::move(onAllDataReady));
            }
            return;
        }
        // A player who is not logged in still gets the kept list, even when it has expired or a
        // refresh was forced; only without a list is this an error.
        if (!hasCache) return onError("Leaderboard not logged in.");
    }
    onSuccess(*cache);
    if (onAllDataReady) onAllDataReady();
}

engine::Routine LeaderboardService::FetchLeaderboardParallel(Got onSuccess, Failed onError,
                                                             std::function<void()> onAllDataReady) {
    // Shared with the answer callbacks, because an answer can still arrive after the routine has
    // been stopped and must have somewhere valid to write.
    const auto pages = std::make_shared<Pages>();
    for (int i = 0; i < kPages; ++i) {
        // Positions count from 1, so page 0 starts at 1 and page 1 at PAGE_SIZE + 1. The requests
        // are spaced by kPageInterval without waiting for each other's answers.
        SendPageRequest(i * PAGE_SIZE + 1,
                        [pages, i](const std::optional<std::vector<BackendEntry>>& entries, const BackendError* error) {
                            if (error) {
                                pages->failed = true;
                                pages->error = error->report;
                            } else if (entries) {
                                pages->slots[static_cast<size_t>(i)] = *entries;
                            }
                            // Counted for failures too; otherwise one failed page would keep the
                            // wait below from ever ending.
                            ++pages->answered;
                        });
        if (i + 1 < kPages) co_await engine::Seconds(kPageInterval);
    }
    const Pages* waiting = pages.get();
    co_await engine::Until([waiting] { return waiting->answered >= kPages; });
    std::vector<BackendEntry> all;
    // Joined by slot, so the entries keep the order of their pages whatever order the answers came
    // in.
    for (const auto& slot : pages->slots) all.insert(all.end(), slot.begin(), slot.end());
    // One failed page is enough to leave the cache and its load time as they were, since a list
    // with a gap must not pass for a complete one.
    if (!pages->failed) {
        LeagueRows list = MapRankings(all);
        League().cachedLeaderboardList = list;
        MarkServerLoadTime();
        onSuccess(list);
        if (onAllDataReady) onAllDataReady();
    } else if (!all.empty()) {
        // What came is shown, but not kept: the next opening asks again.
        onSuccess(MapRankings(all));
        if (onAllDataReady) onAllDataReady();
    } else {
        onError(pages->error);
    }
}

// Hands every outcome to `answered`: entries with a null error, or no entries with an error. The
// error pointer is valid only during that call, so a receiver has to copy what it needs, as the
// parallel fetch does with the report. Without a session the answer comes at once, before this
// method returns.
void LeaderboardService::SendPageRequest(
    int startingPosition,
    std::function<void(const std::optional<std::vector<BackendEntry>>&, const BackendError*)> answered) {
    LeaderboardSession* session = Session();
    if (!session) {
        const BackendError error{.report = "No leaderboard session."};
        return answered(std::nullopt, &error);
    }
    base::LogInfo("[LeaderboardService] Sending parallel GetLeaderboard request for position {}...", startingPosition);
    const double cooldown = GetLeaderboardCooldown();
    session->Backend().GetLeaderboardPage(
        session->Auth(), LeaderboardName(), PAGE_SIZE, startingPosition,
        [startingPosition, answered](const std::optional<std::vector<BackendEntry>>& entries) {
            base::LogInfo(
                "[LeaderboardService] Received parallel GetLeaderboard for position {} successfully with {} "
                "entries.",
                startingPosition, entries ? entries->size() : 0);
            // A missing page is passed on as an empty one, so a board with fewer entries than the
            // pages cover is not taken for a failure.
            answered(entries.value_or(std::vector<BackendEntry>{}), nullptr);
        },
        [startingPosition, answered, cooldown](const BackendError& error) {
            base::LogWarning("[LeaderboardService] Parallel GetLeaderboard failed for position {}: {}",
                             startingPosition, error.report);
            if (error.httpCode == kTooManyRequests) {
                // An older list counts as fresh until the service may be asked again.
                const int wait = error.retryAfterSeconds.value_or(kDefaultRetrySeconds);
                // The load time is set so that the cooldown runs out just when the wait does: with
                // a cooldown of 60 and a wait of 5 it becomes 55 seconds ago, leaving 5 to go.
                League().lastTickLoadLeaderboard = engine::Time::Now().AddSeconds(wait - cooldown).ticks;
            }
            answered(std::nullopt, &error);
        });
}

// Each answer asks for the next page and passes on the entries gathered so far, until a page comes
// back short or the limit is reached. onSuccess can run twice, first with the opening page, so
// that something shows early, and again with the full list, so it must replace what it showed and
// not add to it.
void LeaderboardService::FetchLeaderboardPagesFallback(int startingPosition, std::vector<BackendEntry> accumulated,
                                                       Got onSuccess, Failed onError,
                                                       std::function<void()> onAllDataReady) {
    LeaderboardSession* session = Session();
    if (!session) return onError("No leaderboard session.");
    const auto shared = std::make_shared<std::vector<BackendEntry>>(std::move(accumulated));
    session->Backend().GetLeaderboardPage(
        session->Auth(), LeaderboardName(), PAGE_SIZE, startingPosition,
        [this, startingPosition, shared, onSuccess, onError,
         onAllDataReady](const std::optional<std::vector<BackendEntry>>& entries) {
            const size_t got = entries ? entries->size() : 0;
            if (entries) shared->insert(shared->end(), entries->begin(), entries->end());
            if (startingPosition == 1) onSuccess(MapRankings(*shared));
            // A full page may also be the last one; the next request then brings nothing, and 0
            // entries end the run.
            if (std::cmp_equal(got, PAGE_SIZE) && std::ssize(*shared) < kMostFallbackEntries) {
                return FetchLeaderboardPagesFallback(startingPosition + PAGE_SIZE, *shared, onSuccess, onError,
                                                     onAllDataReady);
            }
            LeagueRows list = MapRankings(*shared);
            League().cachedLeaderboardList = list;
            MarkServerLoadTime();
            if (onAllDataReady) onAllDataReady();
            if (startingPosition != 1) onSuccess(list);
        },
        [this, shared, onSuccess, onError, onAllDataReady](const BackendError& error) {
            // A failure after some pages have come shows those entries but leaves the cache alone,
            // so a partial list is not kept as a complete one.
            if (shared->empty()) return onError(error.report);
            onSuccess(MapRankings(*shared));
            if (onAllDataReady) onAllDataReady();
        });
}

LeagueRows LeaderboardService::MapRankings(const std::vector<BackendEntry>& rankings) const {
    const PlayerSecret& player = IDataExt::PlayerData();
    LeaderboardSession* session = Session();
    const std::string myId = session ? session->EntityId() : std::string();
    LeagueRows rows;
    for (const BackendEntry& entry : rankings) {
        auto row = std::make_shared<LeaderboardUserDataV2>();
        row->id = entry.entityId;
        // The check for an empty id keeps entries from being taken for the player when there is no
        // session.
        row->isMe = !myId.empty() && entry.entityId == myId;
        row->rank = entry.rank;
        auto [country, avatar] = ReadMetadata(entry.metadata);
        // The player's own row is filled from the local record, which may be ahead of the service:
        // at level 25 it shows 24 trophies, whatever score was last submitted.
        if (row->isMe) {
            country = LeaderboardControllerV2::GetPersistentCountryID();
            avatar = player.playerInfo.avaId;
            row->name = player.playerInfo.name;
            row->trophy = player.level - 1;
        } else {
            row->name = entry.displayName ? *entry.displayName : "Player_" + entry.entityId.substr(0, kNameIdLength);
            row->trophy = entry.scores.empty() ? 0 : ToInt(entry.scores.front());
        }
        row->nationalID = country;
        row->avatarID = avatar;
        row->index = entry.rank - 1;
        rows.push_back(std::move(row));
    }
    // The player's local trophies can differ from the score the service ranked by, so the rows are
    // sorted and numbered again.
    SortByTrophy(rows);
    NumberRows(rows);
    return rows;
}

void LeaderboardService::UpdateSelfInCache(int score, int nationalId, int avatarId) {
    // Taken by reference so that the edit lands in the record. Nothing happens when there is no
    // list or the player is not on it.
    std::optional<LeagueRows>& cache = League().cachedLeaderboardList;
    if (!cache || cache->empty()) return;
    const auto self = std::ranges::find_if(*cache, [](const auto& row) { return row->isMe; });
    if (self == cache->end()) return;
    (*self)->avatarID = avatarId;
    (*self)->trophy = score;
    (*self)->nationalID = nationalId;
    SortByTrophy(*cache);
    NumberRows(*cache);
}

bool LeaderboardService::IsTestDevice() const {
    const Ref<_KavriModules::CheatCode> panel = CheatPanel();
    // Without the cheat panel there is no list of testers, so no device counts as a test device.
    if (!panel) return false;
    const std::vector<std::string>& testers = panel->idfaList();
    const auto listed = [&testers](const std::string& id) { return std::ranges::find(testers, id) != testers.end(); };
    const Ref<ServicesController> services = IDataExt::Services();
    const std::string idfa = services ? services->UserIDFA() : std::string();
    return (!idfa.empty() && listed(idfa)) || listed(platform::TheDevice().info.id);
}

// Fills the caller's list up to maxUserInLeaderBoard with made-up players, drawn anew on each
// call. A forceNationalId of 0 or more gives them all that country, and a negative one draws a
// country for each.
void LeaderboardService::TopUpWithBots(LeagueRows& list, int forceNationalId) const {
    if (!m_Controller || !m_Controller->config) return;
    const LeaderboardConfigV2& config = *m_Controller->config;
    if (!config.enableFakeBots || std::ssize(list) >= config.maxUserInLeaderBoard) return;
    const auto taken = [&list](const std::string& id) {
        return std::ranges::any_of(list, [&id](const auto& row) { return row->id == id; });
    };
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (int i = 0; std::ssize(list) < config.maxUserInLeaderBoard; ++i) {
        auto bot = std::make_shared<LeaderboardUserDataV2>();
        // Drawn again until no row in the list has the same id, bots added earlier in this loop
        // included.
        do {
            bot->id = "bot_";
            for (int d = 0; d < 8; ++d) bot->id += kDigits[static_cast<size_t>(RandomHelper::Range(0, 16))];
        } while (taken(bot->id));
        if (config.names.empty()) {
            bot->name = fmt::format("Player_{}", RandomHelper::Range(100000, 999999));
        } else {
            const int count = static_cast<int>(config.names.size());
            bot->name = config.names[static_cast<size_t>(i % count)];
            // Once the names run out they are reused with a number: with three names, the bot at i
            // = 4 takes the second name and the suffix "_1".
            if (i >= count) bot->name += fmt::format("_{}", i / count);
        }
        // Range leaves out its upper bound, so the + 1 lets trophyInitMax itself be drawn.
        bot->trophy = RandomHelper::Range(config.trophyInitMin, config.trophyInitMax + 1);
        bot->nationalID = forceNationalId >= 0 ? forceNationalId : RandomHelper::Range(0, kBotCountries);
        bot->avatarID = IDataExt::Config().profileConfig.GetRandomAvaID();
        list.push_back(std::move(bot));
    }
    // The bots were added at the end, so they take their places among the real players only here.
    SortByTrophy(list);
    NumberRows(list);
}

}  // namespace Kavri::Online
