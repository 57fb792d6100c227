// The controller's side of the online boards: the score and name sent after each login, the fetch for the popup with
// a login in between, and the world and country views.
#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventList.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/league/PopupLeaderboardV2.h"
#include "leaderboards/online/LeaderboardSession.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

Ref<Online::LeaderboardSession> Session() {
    return Controllers::Get<Online::LeaderboardSession>();
}

}  // namespace

// Subscribes for later logins and then covers a login that was finished before this point, whose
// event would not be heard any more.
void LeaderboardControllerV2::BehaviourStart() {
    const Ref<Online::LeaderboardSession> session = Session();
    if (!session) return;
    session->OnLoginSuccess.Subscribe(*this, [this] { SubmitInitialScore(); });
    if (session->IsLoggedIn()) SubmitInitialScore();
}

// Sends only what differs from the values last pushed. Those are recorded in the success
// callbacks, so a push that failed still counts as a difference and is tried again at the next
// login. The score is the number of levels passed: level 1 sends 0.
void LeaderboardControllerV2::SubmitInitialScore() {
    if (!Game().isHaveLeaderboard) return;
    const Ref<Online::LeaderboardSession> session = Session();
    if (!session || !session->IsLoggedIn()) return;
    PlayerSecret& player = PlayerData();
    const std::string name = player.playerInfo.name;
    const int score = player.level - 1;
    const int avatar = player.playerInfo.avaId;
    const int country = GetPersistentCountryID();
    if (name != player.playFabLastPushedName) {
        // The name is captured by value, so the record keeps the name that was sent even if the
        // player changes it before the answer comes.
        session->UpdateDisplayName(name, [name] {
            IDataExt::PlayerData().playFabLastPushedName = name;
            EventController::RaiseEvent(EventList::SAVE_DATA);
        });
    }
    if (score != player.playFabLastPushedScore || avatar != player.playFabLastPushedAvatar ||
        country != player.playFabLastPushedCountry) {
        // Score, avatar and country are remembered together, as a change in one of them is enough
        // to push again. They too are the values from the time of sending.
        PushScoreToPlayFab(score, [score, avatar, country] {
            PlayerSecret& pushed = IDataExt::PlayerData();
            pushed.playFabLastPushedScore = score;
            pushed.playFabLastPushedAvatar = avatar;
            pushed.playFabLastPushedCountry = country;
            EventController::RaiseEvent(EventList::SAVE_DATA);
        });
    }
}

// A failure is only logged and `onSuccess` is not called, so callers must not treat silence as
// success.
void LeaderboardControllerV2::PushScoreToPlayFab(int score, std::function<void()> onSuccess) {
    if (!Game().isHaveLeaderboard) return;
    _leaderboardService->SubmitScore(
        score,
        [score, onSuccess = std::move(onSuccess)] {
            base::LogInfo("[LeaderboardControllerV2] Score successfully pushed to the leaderboard: {}", score);
            if (onSuccess) onSuccess();
        },
        [](const std::string& error) {
            base::LogWarning("[LeaderboardControllerV2] Failed to push score to the leaderboard: {}", error);
        });
}

// Takes one of three paths: offline it fails at once, with a login or without a session object it
// asks the service, and otherwise it logs in first and then calls itself again. On the login path
// `callback` can run twice, first with cached rows and later with the outcome, so it must bear
// repeated calls.
void LeaderboardControllerV2::FetchLeaderboard(FetchCallback callback, bool forceRefresh,
                                               std::function<void()> onAllDataReady) {
    if (!Game().isHaveLeaderboard) return;
    const auto ready = [onAllDataReady] {
        if (onAllDataReady) onAllDataReady();
    };
    if (!platform::TheDevice().IsNetworkReachable()) {
        base::LogWarning("[LeaderboardControllerV2] No internet connection detected.");
        callback({}, false);
        return ready();
    }
    const Ref<Online::LeaderboardSession> session = Session();
    if (!session || session->IsLoggedIn()) {
        const Ref<LeaderboardControllerV2> self = *this;
        _leaderboardService->GetLeaderboard(
            [self, callback](const LeagueRows& list) {
                // The answer may come after the controller has gone, so `self` is tested before
                // the rows are stored. The caller is told in either case.
                if (self) self->_lastLoadedList = list;
                callback(list, true);
            },
            [callback, ready](const std::string& error) {
                base::LogError("[LeaderboardControllerV2] Fetch failed: {}", error);
                callback({}, false);
                ready();
            },
            onAllDataReady, forceRefresh);
        return;
    }
    base::LogInfo("[LeaderboardControllerV2] Not logged in. Queuing fetch request and starting login.");
    const std::optional<LeagueRows> cache = _leaderboardService->GetCachedList();
    // Cached rows give the popup something to show while the login runs. An empty cache is passed
    // over, since it would look like a loaded but empty board.
    if (cache && !cache->empty()) {
        _lastLoadedList = *cache;
        callback(*cache, true);
        ready();
    }
    // Each login event hears once, then both go.
    const auto subscriptions = std::make_shared<std::pair<uint64_t, uint64_t>>();
    // The two ids are known only after both Subscribe calls, yet each handler has to cancel both.
    // They therefore share one pair through a pointer, which is filled in below.
    const auto cancel = [session, subscriptions] {
        session->OnLoginSuccess.Cancel(subscriptions->first);
        session->OnLoginFailed.Cancel(subscriptions->second);
    };
    subscriptions->first =
        session->OnLoginSuccess.Subscribe(*this, [this, cancel, callback, forceRefresh, onAllDataReady] {
            cancel();
            // The player is logged in by now, so this second call goes straight to the service.
            FetchLeaderboard(callback, forceRefresh, onAllDataReady);
        });
    subscriptions->second = session->OnLoginFailed.Subscribe(*this, [cancel, callback, ready](const std::string&) {
        cancel();
        callback({}, false);
        ready();
    });
    // Comes last, so that both handlers are in place even if the login reports its outcome during
    // this call.
    session->Login();
}

// Overwrites the player's own row with the local name, avatar, country and score before sorting,
// because the fetched row can be older than the record. The sort has to follow, or the place would
// still belong to the old score. The rows are shared with _lastLoadedList, so the changes stay in
// it.
LeagueRows LeaderboardControllerV2::WorldList() {
    const Ref<Online::LeaderboardSession> session = Session();
    if (session && !session->EntityId().empty()) {
        const auto mine = std::ranges::find_if(
            _lastLoadedList, [&session](const auto& row) { return row->id == session->EntityId() || row->isMe; });
        if (mine != _lastLoadedList.end()) {
            const PlayerSecret& player = PlayerData();
            (*mine)->isMe = true;
            (*mine)->name = player.playerInfo.name;
            (*mine)->avatarID = player.playerInfo.avaId;
            (*mine)->nationalID = GetPersistentCountryID();
            (*mine)->trophy = player.level - 1;
        }
    }
    SortByTrophy(_lastLoadedList);
    NumberRows(_lastLoadedList);
    return _lastLoadedList;
}

// Builds new row objects because NumberRows writes into whatever rows it gets. With shared ones, a
// player who is 37th in the world and 4th at home would lose the 37. The rows come sorted from
// WorldList, and the filter keeps that order.
LeagueRows LeaderboardControllerV2::CountryList() {
    const int country = GetPersistentCountryID();
    LeagueRows rows;
    for (const auto& row : WorldList()) {
        if (row->nationalID != country) continue;
        auto copy = std::make_shared<LeaderboardUserDataV2>();
        copy->id = row->id;
        copy->isMe = row->isMe;
        copy->name = row->name;
        copy->nationalID = row->nationalID;
        copy->avatarID = row->avatarID;
        copy->trophy = row->trophy;
        copy->trophyWeekly = row->trophyWeekly;
        rows.push_back(std::move(copy));
    }
    NumberRows(rows);
    return rows;
}

void LeaderboardControllerV2::RefreshSelfInfo() {
    const PlayerSecret& player = PlayerData();
    // The cached row is updated whether or not the popup is open; the reload below is only for an
    // unlocked board that is on screen.
    _leaderboardService->UpdateSelfInCache(player.level - 1, GetPersistentCountryID(), player.playerInfo.avaId);
    if (!Game().isHaveLeaderboard || !PlayerPart<WeeklyLeagueRecord>().IsUnlockedLeaderboard()) return;
    if (const Ref<PopupLeaderboardV2> popup = Screen<PopupLeaderboardV2>(); popup && popup->IsShow()) {
        popup->LoadData();
    }
}

}  // namespace Kavri
