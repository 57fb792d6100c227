/*
 * Plays the leaderboard service from three maps, read from a JSON file on construction and written
 * back whole after each change. A service call first passes Failure, which counts it and may
 * supply an error, then does its work at once and gives the result to Answer, which delivers it on
 * a later frame. Login comes first: it creates the account and the ticket that IsKnown checks on
 * the other three calls. AddEntry skips these steps and changes the maps directly.
 */
#include "leaderboards/online/LocalLeaderboardBackend.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "core/util/RandomHelper.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri::Online {
namespace {

constexpr int kNotFound = 404;
constexpr int kUnauthorised = 401;

std::filesystem::path StoreFile() {
    return platform::TheDevice().options.dataFolder / std::string(LocalLeaderboardBackend::kFile);
}

std::string NewEntityId() {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string id;
    for (int i = 0; i < 16; ++i) id += kDigits[static_cast<size_t>(RandomHelper::Range(0, 16))];
    return id;
}

// Reads the leading number of a stored score: "250" gives 250 and "12x" gives 12. Text without a
// leading number, or with one too large for 64 bits, leaves the 0.
int64_t ScoreOf(const std::string& score) {
    int64_t value = 0;
    std::from_chars(score.data(), score.data() + score.size(), value);
    return value;
}

/// Posts again until the frame after `frame` has come and `due` has passed.
void PostWhenDue(int64_t frame, double due, std::weak_ptr<bool> alive, std::function<void()> answer) {
    platform::TheDevice().mainThread.Post([frame, due, alive = std::move(alive), answer = std::move(answer)]() mutable {
        // The backend holds the one strong pointer, so an expired one means that it is destroyed,
        // and the answer is dropped uncalled.
        if (alive.expired()) return;
        // Both conditions must be met: asked on frame 120 at 10.0 s with a delay of 0.5 s, the
        // answer waits for frame 121 or later and for 10.5 s. Until then the task queues itself
        // again and moves its captures on, which is why the lambda is mutable.
        if (engine::Time::Frame() <= frame || engine::Time::Real() < due) {
            PostWhenDue(frame, due, std::move(alive), std::move(answer));
            return;
        }
        answer();
    });
}

}  // namespace

LocalLeaderboardBackend::LocalLeaderboardBackend() {
    Read();
}

void LocalLeaderboardBackend::Answer(std::function<void()> answer) {
    // The due time is fixed here, so a later SetDelay does not move an answer that is already
    // waiting.
    PostWhenDue(engine::Time::Frame(), engine::Time::Real() + m_Delay, m_Alive, std::move(answer));
}

std::optional<BackendError> LocalLeaderboardBackend::Failure(std::string_view operation, int startingPosition) {
    // Counted before the hook is asked, so a call that is made to fail counts too.
    ++m_Calls[std::string(operation)];
    return m_FailWith ? m_FailWith(operation, startingPosition) : std::nullopt;
}

int LocalLeaderboardBackend::Calls(std::string_view operation) const {
    const auto found = m_Calls.find(operation);
    return found == m_Calls.end() ? 0 : found->second;
}

// The entity id must belong to an account, which AddEntry does not create. The ticket is rebuilt
// rather than stored: id "0A1B" under title "FZ1" gives "0A1B-FZ1", so a change of title makes
// earlier tickets fail.
bool LocalLeaderboardBackend::IsKnown(const AuthContext& auth) const {
    return std::ranges::any_of(m_Accounts, [&auth](const auto& account) { return account.second == auth.entityId; }) &&
           auth.sessionTicket == auth.entityId + "-" + m_TitleId;
}

void LocalLeaderboardBackend::LoginWithCustomId(const std::string& customId,
                                                std::function<void(const AuthContext&)> done, Failed failed) {
    if (auto error = Failure("login")) return Answer([failed, error = *error] { failed(error); });
    if (customId.empty()) {
        return Answer([failed] { failed({.httpCode = kUnauthorised, .report = "The custom id is empty."}); });
    }
    // An empty id is added only for a custom id not seen before, so a device that logs in again
    // gets the entity id it had.
    auto [account, isNew] = m_Accounts.try_emplace(customId);
    if (isNew) {
        account->second = NewEntityId();
        Write();
    }
    AuthContext auth{.entityId = account->second,
                     .entityType = "title_player_account",
                     .sessionTicket = account->second + "-" + m_TitleId};
    Answer([done, auth] { done(auth); });
}

void LocalLeaderboardBackend::UpdateDisplayName(const AuthContext& auth, const std::string& name,
                                                std::function<void(const std::string&)> done, Failed failed) {
    if (auto error = Failure("name")) return Answer([failed, error = *error] { failed(error); });
    if (!IsKnown(auth)) return Answer([failed] { failed({.httpCode = kUnauthorised, .report = "Not logged in."}); });
    // Stored before the answer is out, so a page requested in the meantime already shows the new
    // name.
    m_Names[auth.entityId] = name;
    Write();
    Answer([done, name] { done(name); });
}

void LocalLeaderboardBackend::UpdateLeaderboardEntry(const AuthContext& auth, const std::string& statistic,
                                                     const std::string& entityId,
                                                     const std::vector<std::string>& scores,
                                                     const std::string& metadata, std::function<void()> done,
                                                     Failed failed) {
    if (auto error = Failure("submit")) return Answer([failed, error = *error] { failed(error); });
    if (!IsKnown(auth) || entityId != auth.entityId) {
        return Answer([failed] { failed({.httpCode = kUnauthorised, .report = "Not logged in."}); });
    }
    // Replaces the earlier entry even when the new score is lower, and keeps just the first score
    // of the list.
    m_Boards[statistic][entityId] = {scores.empty() ? "0" : scores.front(), metadata};
    Write();
    Answer(std::move(done));
}

void LocalLeaderboardBackend::GetLeaderboardPage(
    const AuthContext& auth, const std::string& statistic, int pageSize, int startingPosition,
    std::function<void(const std::optional<std::vector<BackendEntry>>&)> done, Failed failed) {
    if (auto error = Failure("page", startingPosition)) return Answer([failed, error = *error] { failed(error); });
    if (!IsKnown(auth)) return Answer([failed] { failed({.httpCode = kUnauthorised, .report = "Not logged in."}); });
    std::vector<BackendEntry> all;
    if (const auto board = m_Boards.find(statistic); board != m_Boards.end()) {
        for (const auto& [entityId, entry] : board->second) {
            const auto name = m_Names.find(entityId);
            all.push_back({.entityId = entityId,
                           .displayName = name == m_Names.end() ? std::nullopt : std::optional(name->second),
                           .scores = {entry.score},
                           .metadata = entry.metadata});
        }
    }
    // Highest score first. The map yields entries by entity id and the sort is stable, so equal
    // scores keep that order and successive pages agree on it.
    std::ranges::stable_sort(all, std::greater{}, [](const BackendEntry& entry) { return ScoreOf(entry.scores[0]); });
    std::vector<BackendEntry> page;
    // Positions count from 1: position 101 with a page size of 100 takes indices 100 to 199,
    // ranked 101 to 200. A position below 1 starts at the first entry, and one past the end gives
    // an empty page.
    for (int i = std::max(0, startingPosition - 1); i < std::ssize(all) && std::ssize(page) < pageSize; ++i) {
        all[static_cast<size_t>(i)].rank = i + 1;
        page.push_back(all[static_cast<size_t>(i)]);
    }
    Answer([done, page = std::move(page)] { done(page); });
}

void LocalLeaderboardBackend::AddEntry(const std::string& statistic, const std::string& entityId,
                                       std::optional<std::string> displayName, int score, const std::string& metadata) {
    if (displayName) {
        m_Names[entityId] = *displayName;
    } else {
        // A name left from an earlier call would otherwise still show.
        m_Names.erase(entityId);
    }
    m_Boards[statistic][entityId] = {std::to_string(score), metadata};
    Write();
}

void LocalLeaderboardBackend::Read() {
    const std::optional<std::string> text = platform::ReadFile(StoreFile());
    if (!text) return;
    try {
        const base::Json json = base::Json::Parse(*text);
        for (const auto& [key, value] : json.AsObject()) {
            if (key == "accounts") {
                for (const auto& [customId, entityId] : value.AsObject()) m_Accounts[customId] = entityId.AsString();
            } else if (key == "names") {
                for (const auto& [entityId, name] : value.AsObject()) m_Names[entityId] = name.AsString();
            } else if (key == "boards") {
                for (const auto& [statistic, entries] : value.AsObject()) {
                    for (const auto& [entityId, entry] : entries.AsObject()) {
                        m_Boards[statistic][entityId] = {entry["score"].AsString(), entry["metadata"].AsString()};
                    }
                }
            }
        }
    } catch (const std::exception& error) {
        base::LogWarning("The leaderboard's file {} cannot be read, and starts afresh: {}", StoreFile().string(),
                         error.what());
        // The error may come halfway through the file, so the part already read is cleared as
        // well.
        m_Accounts.clear();
        m_Names.clear();
        m_Boards.clear();
    }
}

// Scores are written as text, which Read expects. A failed write is only logged, and the maps keep
// the change for this run.
void LocalLeaderboardBackend::Write() const {
    base::Json::Object accounts;
    for (const auto& [customId, entityId] : m_Accounts) accounts.emplace_back(customId, entityId);
    base::Json::Object names;
    for (const auto& [entityId, name] : m_Names) names.emplace_back(entityId, name);
    base::Json::Object boards;
    for (const auto& [statistic, entries] : m_Boards) {
        base::Json::Object board;
        for (const auto& [entityId, entry] : entries) {
            base::Json::Object row{{"score", entry.score}, {"metadata", entry.metadata}};
            board.emplace_back(entityId, std::move(row));
        }
        boards.emplace_back(statistic, std::move(board));
    }
    const base::Json json(base::Json::Object{
        {"accounts", std::move(accounts)}, {"names", std::move(names)}, {"boards", std::move(boards)}});
    if (!platform::WriteFile(StoreFile(), json.Dump())) {
        base::LogWarning("The leaderboard's file {} cannot be written", StoreFile().string());
    }
}

}  // namespace Kavri::Online
