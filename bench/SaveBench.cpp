/*
 * Times saving into a temporary folder at two depths: raw strings put straight into the key-value
 * store, and a whole player's record passed as an object through SecureStoreModule. Each turn of
 * either loop alters texts before it saves, so that it has something new to write. Both results
 * are in wall-clock time, since waiting for the disk uses no processor time.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/GameConfig.h"
#include "engine/Engine.h"
#include "leaderboards/LeaderboardRecords.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "play/daily/DailyChallengeRecord.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/store/SecureStoreModule.h"
#include "support/TemporaryFolder.h"

namespace {

/// A flush in which every record of a long-time player has changed.
void FlushAWholeSave(benchmark::State& state) {
    constexpr int kRecords = 12;
    constexpr size_t kRecordBytes = 8000;
    // Declared before the store that writes in it, so it is destroyed after it.
    const TemporaryFolder folder;
    platform::KeyValueStore store(folder.Path());
    int turn = 0;
    for (auto _ : state) {
        // Two turns in a row get different letters, so every record differs from what the last
        // turn set: turn 1 gives 'b', turn 25 gives 'z' and turn 26 gives 'a'.
        const char letter = static_cast<char>('a' + ++turn % 26);
        for (int record = 0; record < kRecords; ++record) {
            store.SetString(fmt::format("record {}", record), std::string(kRecordBytes, letter));
        }
        store.Flush();
    }
}
BENCHMARK(FlushAWholeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace Kavri {
namespace {

/// A player of a year or so: level 400, a full world leaderboard of bots, every daily level of three loops played.
PlayerSecret LateGamePlayer() {
    PlayerSecret player;
    player.level = player.levelTracking = 400;
    player.session = 900;
    std::vector<std::shared_ptr<LeaderboardUserDataV2>> bots;
    for (int i = 0; i < 100; ++i) {
        // Trophies fall as the rank number rises, so the list is already in order: from 90000 at
        // rank 1 to 89307 at rank 100, and from 900 to 801 for the week.
        auto bot = std::make_shared<LeaderboardUserDataV2>();
        *bot = {.id = fmt::format("bot-{:04}", i),
                .index = i,
                .rank = i + 1,
                .name = fmt::format("Player {}", i),
                .nationalID = i % 40,
                .avatarID = i % 24,
                .trophy = 90000 - i * 7,
                .trophyWeekly = 900 - i};
        bots.push_back(bot);
    }
    player.Part<WeeklyLeagueRecord>().fakeWorldList = bots;
    // The first 50 of the same bots: the pointers are copied and not the bots, so a change to one
    // shows in both lists.
    player.Part<WeeklyLeagueRecord>().cachedLeaderboardList = std::vector(bots.begin(), bots.begin() + 50);
    // Three loops of 31 days make 93 keys, whose values run 1, 2, 0 and over again.
    for (int day = 1; day <= 93; ++day) player.Part<DailyChallengeRecord>().dictLevelDailyChallenge[day] = day % 3;
    for (int day = 1; day <= 31; ++day) {
        player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.push_back(day);
        player.Part<DailyChallengeRecord>().daysPlayedCurrentDailyChallengeLoop.push_back(
            fmt::format("2027-01-{:02}", day));
        player.Part<DailyChallengeRecord>().daysCompletedCurrentDailyChallengeLoop.push_back(
            fmt::format("2027-01-{:02}", day));
        player.Part<DailyChallengeRecord>().levelsCurrentDailyChallengeLoop.push_back(day);
    }
    // Ranks stay within 1 to 9: week 0 gives 1, week 8 gives 9 and week 9 gives 1 again.
    for (int week = 0; week < 52; ++week) player.Part<WeeklyLeagueRecord>().rankRecords.push_back(week % 9 + 1);
    for (int i = 0; i < 10; ++i) {
        player.Part<MountainRaceRecord>().mountainRaceBotPositions.push_back(i * 3);
        player.Part<MountainRaceRecord>().mountainRaceBotNames.push_back(fmt::format("Racer {}", i));
        player.Part<MountainRaceRecord>().mountainRaceBotAvatarIds.push_back(i);
    }
    for (ResourceType type : {ResourceType::Gold, ResourceType::Undo, ResourceType::Shuffle, ResourceType::AddTube}) {
        player.hybridData.AddResource(type, 1234);
    }
    return player;
}

/// What DataController does at a save: the player's record, the services' record, then one flush of the store. The
/// features' own records are stood in for by texts of their usual size.
void SaveALateGameRecord(benchmark::State& state) {
    constexpr int kFeatureRecords = 8;
    constexpr size_t kFeatureRecordBytes = 3000;
    const TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path()}};
    engine::World world;
    SecureStore::Prepare();
    Pool::Get<GameConfig>() = LoadConfig<GameConfig>("GameConfig");
    SecureStoreModule store;
    PlayerSecret player = LateGamePlayer();
    const ServiceData services;
    size_t bytes = 0;
    for (auto _ : state) {
        // Changes the player's record each turn and picks the letter of the feature texts: from
        // 900 the first turn makes 901, and 901 % 26 is 17, which is 'r'.
        ++player.session;
        store.SetObject(DataController::PLAYER_DATA_KEY, player);
        for (int record = 0; record < kFeatureRecords; ++record) {
            store.SetString(fmt::format("FEATURE_{}", record),
                            std::string(kFeatureRecordBytes, 'a' + player.session % 26));
        }
        store.SetObject(ServicesController::SERVICE_DATA_KEY, services);
        store.Save();
    }
    // Measured once, after the timed loop. It counts the player's JSON alone, without the
    // services' record or the 24,000 bytes of feature texts.
    bytes = base::ToJson(player).Dump().size();
    state.counters["recordBytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveALateGameRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Kavri
