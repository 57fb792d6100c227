#include "kills/Claims.h"

#include "engine/scene/World.h"
#include "harness/ScreenReader.h"

#include <fstream>
#include <map>

#include "platform/Files.h"

namespace kills {

using base::Json;

namespace {

/// Seconds that the home screen may take to come up, and a button to come within reach.
constexpr double kLongestWait = 20;
constexpr int kMostPopupsAtHome = 16;

/// A player at this level who has a name, met every obstacle and is offered no starter pack.
std::string PlayerAt(int level, std::string_view more = "") {
    return fmt::format(R"(set PlayerData {{"level": {}, "hasSetProfileName": true, "isBoughtStarterPack": true, )"
                       R"("isShowedItemBlind": true, "isShowedItemCover": true, "isShowedItemBlock": true, )"
                       R"("isShowedItemFrozen": true, "isShowedItemLockBox": true, "isShowedItemTagTube": true, )"
                       R"("isShowedItemIceFreeze": true, "isShowedItemIceCarpet": true, "isShowedItemSpawn": true{}}})",
                       level, more.empty() ? "" : fmt::format(", {}", more));
}

/// The day's bonus stays shut.
constexpr std::string_view kNoBonus = R"("isDailyRewardShowed": true, "lastRewardShowedDate": "2100-01-01T00:00:00")";

/// The shipped remote values' apply list with one variant more: a remote file replaces the whole list.
std::string ShippedVariantsAnd(std::string_view variant) {
    std::ifstream in(platform::AssetFolder() / "config/RemoteValues.json");
    std::string text;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("//")) text += line + "\n";
    }
    constexpr std::string_view kApplyList = "FZR_Apply_AB_Remote";
    Json list = Json::Parse(text)[kApplyList];
    list.Push(Json(std::string(variant)));
    Json remote = Json::Object();
    remote.Set(std::string(kApplyList), list);
    return remote.Dump();
}

/// Digs each sand cell of the ocean's first stage in turn while that stage lasts, then goes on with `then`.
std::vector<std::string> DigTheFirstStage(std::initializer_list<std::string_view> then) {
    constexpr int kCells = 16;
    std::vector<std::string> lines;
    for (int cell = 0; cell < kCells; ++cell) {
        lines.push_back(fmt::format("if SUMMER_OCEAN_SAVE_DATA/currentStageIndex=0 try Cell_{}/Sand", cell));
    }
    for (const std::string_view line : then) lines.emplace_back(line);
    return lines;
}

}  // namespace

const std::vector<Claim>& Claims() {
    // Ticks of the claims' day plus two days, for windows that must still run.
    constexpr std::string_view kTwoDaysOn = "639340560000000000";
    static const std::vector<Claim> claims = {
        {.name = "daily bonus",
         .save = {"wait 1", PlayerAt(45)},
         .reach = {"home"},
         .take = {"await DailyRewardHomeIcon/DailyBonus", "await PopupDailyReward/Gift5/Tap", "wait 3"},
         .marks = {"PlayerData/rewardClaimed", "PlayerData/countClaimDailyReward"}},
        {.name = "weekly mission",
         .save = {"wait 1", PlayerAt(30, kNoBonus)},
         .reach = {"home"},
         .take = {"await ButtonDailyTask/DailyTask", "await PopupDailyTaskV1/Task1/Claim", "wait 3"},
         .marks = {"DAILY_TASK_V1_SECRET/dayTasks/0/listDataTask/0/isClaim"}},
        {.name = "ladder chest",
         .save = {"wait 1", PlayerAt(44, fmt::format(R"({}, "countWinStreak": 3, "countWinStreakCycle": 1, )"
                                                     R"("tickTimeEndStreakLadder": {})",
                                                     kNoBonus, kTwoDaysOn))},
         .reach = {"wait 1"},
         .take = {"wait 3", "await ClaimBonusRewardPanel/Claim", "wait 2"},
         .marks = {"PlayerData/lstRewardStreakConllected"}},
        // The ladder's top chest is not among them: a game that ends after the win onto it and before home pays
        // it starts a new cycle at the next start, and the chest is lost, as the ladder's rules have it.
        {.name = "journey rows",
         .save = {"wait 1", PlayerAt(47, kNoBonus)},
         .reach = {"home"},
         .take = {"await JourneyHomeIcon/Journey", "wait 2", "await PopupOpenCard/Close", "wait 1.5",
                  "await PopupRewardItem/Continue", "wait 2"},
         .marks = {"PlayerData/lstJourneyRewardStreakCollected", "COLLECTION_SECRET/albumCardCollected#"}},
        {.name = "portal node",
         .save = {"wait 1", PlayerAt(20, kNoBonus)},
         .reach = {"home"},
         .take = {"await EndlessPortalHomeIcon/EndlessPortal", "await PopupEndlessPortal/Node0/Claim",
                  "await PopupRewardItem/Continue", "wait 2"},
         .marks = {"PlayerData/currentEndlessPortalNodeIndex"}},
        {.name = "piggy bank",
         .save = {"wait 1", PlayerAt(33, fmt::format(R"({}, "isShowedPiggyBankFirstTime": true, )"
                                                     R"("piggyBankGold": 200)",
                                                     kNoBonus))},
         .reach = {"home"},
         .take = {"await PiggyBankIcon/PiggyBank", "await PopupPiggyBank/Tier1/Get", "wait 3"},
         .marks = {"PlayerData/piggyBankGold", "PlayerData/piggyBankTier"}},
        {.name = "gift box",
         .save = {"wait 1", PlayerAt(12, fmt::format(R"({}, "giftBoxPoints": 5)", kNoBonus))},
         .reach = {"home", "raise GamePlay.NEW_GAME", "wait 4"},
         .take = {"await GiftBoxHolder/GiftBox", "await PopupGiftBox/Claim", "wait 3"},
         .marks = {"PlayerData/giftBoxLevel", "PlayerData/giftBoxPoints"}},
        {.name = "star chest",
         .save = {"wait 1", PlayerAt(40, fmt::format(R"({}, "star": 35, "chestIndex": 0)", kNoBonus))},
         .reach = {"wait 1"},
         .take = {"wait 3", "await PopupRewardItem_StarChestVariant/Continue", "wait 2"},
         .marks = {"PlayerData/chestIndex", "PlayerData/star"}},
        {.name = "album reward",
         .save = {"wait 1", PlayerAt(70, kNoBonus),
                  R"(set COLLECTION_SECRET {"albumCardCollected": [)"
                  R"({"albumID": 1, "cardID": 0}, {"albumID": 1, "cardID": 1}, {"albumID": 1, "cardID": 2}, )"
                  R"({"albumID": 1, "cardID": 3}, {"albumID": 1, "cardID": 4}, {"albumID": 1, "cardID": 5}, )"
                  R"({"albumID": 1, "cardID": 6}, {"albumID": 1, "cardID": 7}, {"albumID": 1, "cardID": 8}]})"},
         .reach = {"home", "await BottomBar/Tab4", "await Collection/Album1", "wait 1"},
         .take = {"ads reward", "await PopupAlbum/Claim", "await ClaimCollectionRewardPanel/ClaimX2", "wait 3"},
         .marks = {"COLLECTION_SECRET/albumRewardClaimed"}},
        {.name = "wheel spin",
         .save = {"wait 1", PlayerAt(65, kNoBonus),
                  R"(set LUCKY_WHEEL_SAVE_DATA {"hasSeenInfo": true, "energy": 3, "currentChestExp": 40})"},
         .reach = {"home", "await LuckyWheel", "await PopupLuckyWheel/Start", "wait 1"},
         .take = {"await PopupLuckyWheel/Spin", "wait 8"},
         .marks = {"LUCKY_WHEEL_SAVE_DATA/energy", "LUCKY_WHEEL_SAVE_DATA/energySpentThisCycle",
                   "LUCKY_WHEEL_SAVE_DATA/currentChestIndex", "LUCKY_WHEEL_SAVE_DATA/currentChestExp"},
         // A spin is taken again at every press while energy lasts.
         .isMarked = false},
        // A spin that fills the first chest, whose cards are drawn in the spin's save.
        {.name = "wheel chest",
         .save = {"wait 1", PlayerAt(65, kNoBonus),
                  R"(set LUCKY_WHEEL_SAVE_DATA {"hasSeenInfo": true, "energy": 3, "currentChestExp": 49})"},
         .reach = {"home", "await LuckyWheel", "await PopupLuckyWheel/Start", "wait 1"},
         .take = {"await PopupLuckyWheel/Spin", "wait 8", "try PopupOpenCard/Close", "wait 2"},
         .marks = {"LUCKY_WHEEL_SAVE_DATA/energy", "LUCKY_WHEEL_SAVE_DATA/currentChestIndex",
                   "LUCKY_WHEEL_SAVE_DATA/currentChestExp", "COLLECTION_SECRET/albumCardCollected#"},
         .isMarked = false},
        {.name = "ocean stage",
         .save = {"wait 1", PlayerAt(34, kNoBonus),
                  R"(set SUMMER_OCEAN_SAVE_DATA {"hasJoinedEvent": true, "tutorialShownStep": 6, "shovelCount": 30})"},
         .reach = {"home", "await ButtonSummerOcean/SummerOcean", "wait 1.5"},
         .take = DigTheFirstStage({"wait 3"}),
         .marks = {"SUMMER_OCEAN_SAVE_DATA/currentStageIndex"}},
        {.name = "ocean card stage",
         .save = {"wait 1", PlayerAt(34, kNoBonus),
                  R"(set SUMMER_OCEAN_SAVE_DATA {"hasJoinedEvent": true, "tutorialShownStep": 6, "shovelCount": 30})"},
         .reach = {"home", "await ButtonSummerOcean/SummerOcean", "wait 1.5"},
         .take = DigTheFirstStage({"wait 3", "try PopupOpenCard/Close", "wait 2"}),
         .marks = {"SUMMER_OCEAN_SAVE_DATA/currentStageIndex", "COLLECTION_SECRET/albumCardCollected#"},
         // The first stage pays gold and cards, as the last does as shipped, on the first stage's small board.
         .remote = R"({"reward_ocean": "[{\"stage\": 1, \"reward_type\": \"Card\", \"quantity\": 2}, )"
                   R"({\"stage\": 1, \"reward_type\": \"Gold\", \"quantity\": 50}]"})"},
        // The daily version, which an experiment that no install draws gives: its day's tasks all done and all but
        // the last claimed, so that claiming that one brings the day's chest.
        {.name = "daily chest",
         .save = {"wait 1", PlayerAt(30, kNoBonus), "raise GamePlay.GO_HOME", "home",
                  "done DAILY_TASK_SECRET/listDataTask 4"},
         .reach = {"home"},
         .take = {"await ButtonDailyTask/DailyTask", "await PopupDailyTask/Task5/Claim",
                  "await PopupRewardItem/Continue", "wait 2"},
         .marks = {"DAILY_TASK_SECRET/finalTask/isClaim", "DAILY_TASK_SECRET/listDataTask/4/isClaim"},
         .remote = ShippedVariantsAnd("AB_20260802_v1")},
        {.name = "weekly chest",
         .save = {"wait 1", PlayerAt(30, kNoBonus)},
         // Points enough for the first chest, given once the week's record is made as the popup first opens.
         .reach = {"home", "await ButtonDailyTask/DailyTask", "wait 1",
                   R"(set DAILY_TASK_V1_SECRET {"cheatExpOffset": 1000})", "await PopupDailyTaskV1/Close", "wait 1"},
         .take = {"await ButtonDailyTask/DailyTask", "await PopupDailyTaskV1/Chest1", "wait 3"},
         .marks = {"DAILY_TASK_V1_SECRET/milestones", "COLLECTION_SECRET/albumCardCollected#"}},
        {.name = "race stage",
         .save = {"wait 1",
                  PlayerAt(40,
                           fmt::format(
                               R"({}, "mountainRaceEventActive": true, "isCompletedMountainRaceTut": true, )"
                               R"("isCompletedShowMountainRaceInfo": true, "mountainRaceHasPendingWinReward": true, )"
                               R"("mountainRacePendingWinStageIndex": 0, "tickMountainRaceStart": 639338832000000000)",
                               kNoBonus))},
         .reach = {"home"},
         .take = {"await MountainRaceHomeIcon/MountainRace", "await PopupMountainRace/Claim",
                  "await PopupRewardItem/Continue", "wait 3"},
         .marks = {"PlayerData/mountainRaceHasPendingWinReward", "PlayerData/mountainRaceCurrentStageIndex"}},
        {.name = "league reward",
         // A week ended in first place, its result not yet shown.
         .save = {"wait 1", PlayerAt(40, fmt::format(R"({}, "leaderboardResult": {{"position": 0, "trophy": 500, )"
                                                     R"("rewards": [{{"type": "Gold", "count": 1000}}, )"
                                                     R"({{"type": "AddTube", "count": 2}}]}})",
                                                     kNoBonus))},
         .reach = {"wait 2"},
         .take = {"await PopupLeaderboardReward_Main/Claim", "await PopupRewardItem/Continue", "wait 3"},
         .marks = {"PlayerData/leaderboardResult", "PlayerData/cachedWeeklyRewards"}},
        // The win's books and the win screen's gold, paid as it shows.
        {.name = "level win",
         .save = {"wait 1", PlayerAt(14, kNoBonus)},
         .reach = {"home", "raise GamePlay.NEW_GAME", "wait 4", "try PopupRating/Later", "wait 1"},
         .take = {"win", "wait 4", "await ScreenLevelWin/Next", "wait 0.5"},
         .marks = {"PlayerData/level"},
         // Taken again after a kill it would win the next level: the start must find it all or none.
         .isMarked = false},
        {.name = "shop pack",
         .save = {"wait 1", PlayerAt(30, kNoBonus)},
         .reach = {"home", "await BottomBar/Tab1", "wait 1"},
         .take = {"await Shop/Handful of Gold/Get", "wait 3"},
         .marks = {"PlayerData/buyTimesPack"},
         .isMarked = false},
    };
    return claims;
}

void ClaimRunner::Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) RunLine(line);
}

Json ClaimRunner::Read(const std::vector<std::string>& marks) {
    std::map<std::string, Json> records;
    const auto record = [&](const std::string& key) -> const Json& {
        if (!records.contains(key)) records[key] = Do("get " + key)["value"];
        return records[key];
    };
    Json values = Json::Object();
    for (const auto& [resource, count] : record("PlayerData")["hybridData"]["DictResource"].AsObject())
        values.Set(std::string(kWallet) + resource, count);
    for (const std::string& mark : marks) {
        const bool isCount = mark.ends_with('#');
        const std::string path = isCount ? mark.substr(0, mark.size() - 1) : mark;
        const size_t slash = path.find('/');
        const Json* value = &record(path.substr(0, slash));
        for (size_t start = slash; value && start != std::string::npos;) {
            const size_t end = path.find('/', start + 1);
            const std::string step = path.substr(start + 1, end == std::string::npos ? end : end - start - 1);
            if (value->IsArray()) {
                const size_t index = std::stoul(step);
                value = index < value->AsArray().size() ? &value->AsArray()[index] : nullptr;
            } else {
                value = value->IsObject() ? value->Find(step) : nullptr;
            }
            start = end;
        }
        if (!value) {
            values.Set(mark, Json());
        } else if (isCount) {
            values.Set(mark, value->IsArray() ? static_cast<int64_t>(value->AsArray().size()) : 0);
        } else {
            values.Set(mark, *value);
        }
    }
    return values;
}

void ClaimRunner::RunLine(const std::string& line) {
    if (line == "home") return GoHome();
    if (line.starts_with("await ")) {
        if (!Await(std::string_view(line).substr(6), kLongestWait) && m_IsStrict) {
            throw drive::CommandError(
                fmt::format("\"{}\" did not come within reach: {}", line, m_Harness.Run("screen")["screens"].Dump()));
        }
        return;
    }
    if (line.starts_with("if ")) {
        // "if RECORD/PATH=VALUE LINE" runs the line only while that value is so.
        const size_t equals = line.find('=');
        const size_t space = line.find(' ', equals);
        const std::string mark = line.substr(3, equals - 3);
        const Json now = Read({mark})[mark];
        if (now == Json::Parse(line.substr(equals + 1, space - equals - 1))) RunLine(line.substr(space + 1));
        return;
    }
    if (line.starts_with("try ")) {
        // A tap where a button may have gone, as a dug cell's.
        Await(std::string_view(line).substr(4), 1);
        return;
    }
    if (line.starts_with("done ")) {
        const size_t space = line.find(' ', 5);
        return FinishTasks(line.substr(5, space - 5), std::stoi(line.substr(space + 1)));
    }
    if (line.starts_with("wait ")) return Wait(std::stod(line.substr(5)));
    if (line == "win") return WinLevel();
    const Json answer = Do(line);
    if (m_IsStrict && !answer["ok"].AsBool())
        throw drive::CommandError(fmt::format("\"{}\" answered {}", line, answer.Dump()));
}

void ClaimRunner::Frame() {
    if (beforeFrame) beforeFrame(m_Frames);
    m_Harness.Frame();
    ++m_Frames;
}

void ClaimRunner::Wait(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * drive::Harness::kFramesPerSecond); ++frame) Frame();
}

Json ClaimRunner::Do(const std::string& line) {
    if (beforeFrame) beforeFrame(m_Frames);
    const auto before = engine::Time::Frame();
    Json answer = m_Harness.Run(line);
    // FIZZORA_KILLS_TRACE shows what a claim's lines do, to write a new one.
    static const bool isTraced = std::getenv("FIZZORA_KILLS_TRACE") != nullptr;
    if (isTraced && answer.Find("buttons")) {
        std::vector<std::string> paths;
        for (const Json& button : answer["buttons"].AsArray()) paths.push_back(button["path"].AsString());
        fmt::print("{} -> {} {}\n", line, answer["screens"].Dump(), fmt::join(paths, " "));
    } else if (isTraced) {
        fmt::print("{} -> {:.300}\n", line, answer.Dump());
    }
    if (const Json* exception = answer.Find("exception"))
        throw drive::CommandError(fmt::format("\"{}\" met an exception: {}", line, exception->AsString()));
    m_Frames += static_cast<int>(engine::Time::Frame() - before);
    return answer;
}

bool ClaimRunner::Await(std::string_view pathEnd, double seconds) {
    // As a player, who taps a button once it has popped in and stands still.
    constexpr int kFramesInReach = drive::Harness::kFramesPerSecond / 2;
    for (int frame = 0, inReach = 0; frame < static_cast<int>(seconds * drive::Harness::kFramesPerSecond); ++frame) {
        try {
            drive::FindButton(pathEnd);
            ++inReach;
        } catch (const drive::CommandError&) {
            inReach = 0;
        }
        if (inReach > kFramesInReach) {
            Do(fmt::format("tap {}", pathEnd));
            return true;
        }
        Frame();
    }
    return false;
}

void ClaimRunner::FinishTasks(const std::string& list, int claimed) {
    const size_t slash = list.find('/');
    const std::string key = list.substr(0, slash);
    const std::string field = list.substr(slash + 1);
    Json tasks = Do("get " + key)["value"][field];
    if (!tasks.IsArray() || tasks.AsArray().empty())
        throw drive::CommandError(fmt::format("{} holds no tasks to finish", list));
    Json finished = Json::Array();
    int index = 0;
    for (Json task : tasks.AsArray()) {
        // Shown as reached already, so that its row does not fill up again.
        task.Set("curent", task["max"]);
        task.Set("oldValue", task["max"]);
        task.Set("isClaim", index++ < claimed);
        finished.Push(task);
    }
    Json patch = Json::Object();
    patch.Set(field, finished);
    RunLine(fmt::format("set {} {}", key, patch.Dump()));
}

void ClaimRunner::WinLevel() {
    // As a player who knows the way: each of the solver's pours once the board takes taps.
    constexpr int kMostFramesForAPour = 10 * drive::Harness::kFramesPerSecond;
    const Json moves = Do("solve")["moves"];
    if (!moves.IsArray()) throw drive::CommandError("the level has no way to win");
    for (const Json& move : moves.AsArray()) {
        for (const Json& tube : move.AsArray()) {
            Json board = Do("board");
            for (int frame = 0; !board["ready"].AsBool() && frame < kMostFramesForAPour; ++frame) {
                Frame();
                board = Do("board");
            }
            for (const Json& each : board["tubes"].AsArray()) {
                if (each["id"] == tube) Do(fmt::format("tap {} {}", each["x"].AsDouble(), each["y"].AsDouble()));
            }
        }
    }
}

void ClaimRunner::GoHome() {
    // What the home screen opens by itself comes one popup after another: close each, from the top.
    for (int closed = 0; closed < kMostPopupsAtHome;) {
        const Json screen = Do("screen");
        const auto& screens = screen["screens"].AsArray();
        if (screen["scene"].AsString() != "Main" || screens.empty()) {
            Wait(0.5);
            continue;
        }
        const std::string top = screens.back().AsString();
        if (top == "ScreenMain") {
            Wait(1.5);
            if (Do("screen")["screens"].AsArray().size() == 1) return;
            continue;
        }
        bool tapped = false;
        for (const Json& button : screen["buttons"].AsArray()) {
            const std::string& path = button["path"].AsString();
            if (path.find("/" + top + "/") == std::string::npos) continue;
            if (!path.ends_with("/Close") && !path.ends_with("/Continue")) continue;
            Do("tap " + path);
            tapped = true;
            break;
        }
        Wait(tapped ? 1.5 : 0.5);
        closed += tapped ? 1 : 0;
        if (m_Frames > 60 * drive::Harness::kFramesPerSecond)
            throw drive::CommandError("the home screen did not come up clear: " + screen["screens"].Dump());
    }
}

}  // namespace kills
